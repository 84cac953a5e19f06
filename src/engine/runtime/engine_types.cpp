/*
 * Fills a registry with the engine types that content can name: scene objects, then the audio,
 * animation, interface, physics and render types, and finally the loaders for text assets.
 */
#include "engine/runtime/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/content/text_asset.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_types.h"

void RegisterEngineTypes(TypeRegistry& registry) {
    TypeInfo& object =
        registry.Callable<SceneObject>("SceneObject", [](SceneObject& o) -> void* { return &o; });
    // Registering SetActive as an operation lets content name it in a call.
    Type<SceneObject>(object).Operation("SetActive", &SceneObject::SetActive);
    RegisterAudioTypes(registry);
    RegisterAnimationTypes(registry);
    RegisterUiTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    TextAsset::AddLoaders();
}
