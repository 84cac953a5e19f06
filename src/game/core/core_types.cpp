#include "game/core/core_types.h"

#include "engine/scene/type.h"
#include "game/core/toggleable.h"

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Callable<AToggleable>("AToggleable",
                                   [](SceneObject& o) -> void* { return o.GetComponent<AToggleable>(); });
    registry.Component<AToggleableEnabled>("AToggleableEnabled");
    registry.Component<AToggleableDisabled>("AToggleableDisabled");
    registry.Component<ToggleableGameObject>("ToggleableGameObject");
}
