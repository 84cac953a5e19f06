#include "engine/runtime/engine_types.h"

#include "engine/render/render_types.h"
#include "engine/scene/type.h"

void RegisterEngineTypes(TypeRegistry& registry) {
    TypeInfo& object =
        registry.Callable<SceneObject>("SceneObject", [](SceneObject& o) -> void* { return &o; });
    Type<SceneObject>(object).Operation("SetActive", &SceneObject::SetActive);
    RegisterRenderTypes(registry);
}
