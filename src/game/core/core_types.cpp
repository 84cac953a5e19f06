/*
 * Registers the core classes under their string names, as components, as assets or, for
 * AToggleable, through a lookup function. Templates such as ScriptableContainerGetSet,
 * LevelValueConfig and QueuePool do not appear themselves; the concrete classes derived from them
 * do. A new concrete form therefore needs its own line here to be registered by this function.
 */
#include "game/core/core_types.h"

#include "engine/scene/type.h"
#include "game/core/config_assets.h"
#include "game/core/interface_widgets.h"
#include "game/core/level_values.h"
#include "game/core/pools.h"
#include "game/core/probabilities.h"
#include "game/core/scene_utilities.h"
#include "game/core/simple_triggers.h"
#include "game/core/toggleable.h"
#include "game/core/transform_followers.h"
#include "game/core/value_processor.h"

void RegisterCoreTypes(TypeRegistry& registry) {
    // The lookup returns an untyped pointer to the AToggleable part of the component it finds.
    // Whoever receives it must cast it back to AToggleable and to no other type, since a derived
    // class with several bases may start at a different address.
    registry.Callable<AToggleable>("AToggleable",
                                   [](SceneObject& o) -> void* { return o.GetComponent<AToggleable>(); });
    registry.Component<AToggleableEnabled>("AToggleableEnabled");
    registry.Component<AToggleableDisabled>("AToggleableDisabled");
    registry.Component<ToggleableGameObject>("ToggleableGameObject");
    registry.Asset<IntContainer>("IntContainer");
    registry.Asset<FloatContainer>("FloatContainer");
    registry.Asset<AnimationNameContainer>("AnimationNameContainer");
    registry.Asset<FloatValueConfig>("FloatValueConfig");
    registry.Asset<IntValueConfig>("IntValueConfig");
    registry.Component<FloatValueMultiplier>("FloatValueMultiplier");
    registry.Component<GameObjectsQueuePool>("GameObjectsQueuePool");
    registry.Asset<NumberProbabilities>("NumberProbabilities");
    registry.Asset<GameObjectsProbabilities>("GameObjectsProbabilities");
    registry.Component<PositionTrigger>("PositionTrigger");
    registry.Component<SimpleTrigger>("SimpleTrigger");
    registry.Component<TriggersTriggers>("TriggersTriggers");
    registry.Component<PositionFollower>("PositionFollower");
    registry.Component<RotationFollower>("RotationFollower");
    registry.Component<RotationYFollower>("RotationYFollower");
    registry.Component<ChangePositionOnStart>("ChangePositionOnStart");
    registry.Component<BetterBoxColliderGizmos>("BetterBoxColliderGizmos");
    registry.Component<InstantiateFunction>("InstantiateFunction");
    registry.Component<NonStaticFunctions>("NonStaticFunctions");
    registry.Component<GridLayoutCellXZExpander>("GridLayoutCellXZExpander");
    // Its OnCreate destroys it at once, so code should not count on finding a lasting instance in
    // a running scene.
    registry.Component<GridLayoutExpanderLiveEditorUpdate>("GridLayoutExpanderLiveEditorUpdate");
    registry.Component<MultipleClicksButton>("MultipleClicksButton");
    registry.Component<ImagesProvider>("ImagesProvider");
}
