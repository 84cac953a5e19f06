#include "engine/runtime/engine_types.h"

#include "engine/physics/physics_types.h"
#include "engine/scene/type.h"

void RegisterEngineTypes(TypeRegistry& registry) {
    TypeInfo& object =
        registry.Callable<SceneObject>("SceneObject", [](SceneObject& o) -> void* { return &o; });
    Type<SceneObject>(object).Operation("SetActive", &SceneObject::SetActive);
    RegisterPhysicsTypes(registry);
}
