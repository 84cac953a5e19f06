/*
 * Registers the component types of the world with the type registry, each under a string equal to
 * its class name. The types are split into groups by subject, and RegisterWorldTypes, the one
 * function visible outside, runs each group once. No type appears in two groups.
 */
#include "game/world/world_types.h"

#include "engine/scene/type.h"
#include "game/world/bag_trigger.h"
#include "game/world/doors.h"
#include "game/world/free_swimming.h"
#include "game/world/item_spawners.h"
#include "game/world/lever.h"
#include "game/world/spawners.h"
#include "game/world/waypoints.h"

namespace {
void RegisterSpawners(TypeRegistry& registry) {
    // Spawner is abstract, so it cannot be created as a component; it is registered with a
    // function that finds whichever spawner an object carries. The void* is made from a Spawner
    // pointer, so it may be cast back only to Spawner, not to a derived class.
    registry.Callable<Spawner>("Spawner", [](SceneObject& o) -> void* { return o.GetComponent<Spawner>(); });
    registry.Component<SimpleSpawner>("SimpleSpawner");
    registry.Component<ObjectSpawner>("ObjectSpawner");
    registry.Component<GameObjectsSpawner>("GameObjectsSpawner");
    registry.Component<ItemConfigsSpawner>("ItemConfigsSpawner");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    registry.Component<PreciseSpawner>("PreciseSpawner");
#pragma GCC diagnostic pop
    registry.Component<SpawnersActivator>("SpawnersActivator");
}

void RegisterWaypoints(TypeRegistry& registry) {
    registry.Component<Waypoint>("Waypoint");
    registry.Component<WaypointPositionCalculator>("WaypointPositionCalculator");
    registry.Component<WaypointsFactory>("WaypointsFactory");
    registry.Component<WaypointPlacer>("WaypointPlacer");
    registry.Component<AutoWaypointObject>("AutoWaypointObject");
    registry.Component<WaypointDirectionIndicator>("WaypointDirectionIndicator");
    registry.Component<WaypointHideWithDistance>("WaypointHideWithDistance");
}

void RegisterDoorsAndLevers(TypeRegistry& registry) {
    registry.Component<InteractiveDoor>("InteractiveDoor");
    registry.Component<DefaultDoor>("DefaultDoor");
    registry.Component<AnimatedDoor>("AnimatedDoor");
    registry.Component<DefaultDoorSound>("DefaultDoorSound");
    registry.Component<InteractiveDoorSound>("InteractiveDoorSound");
    registry.Component<InteractiveDoorEvents>("InteractiveDoorEvents");
    registry.Component<Lever>("Lever");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    registry.Component<ComponentDisableBehaviour>("ComponentDisableBehaviour");
#pragma GCC diagnostic pop
}

void RegisterBagTrigger(TypeRegistry& registry) {
    registry.Component<TrainBag>("TrainBag");
    registry.Component<TrainBagCountEvent>("TrainBagCountEvent");
}

void RegisterAmbientFish(TypeRegistry& registry) {
    registry.Component<SeaControl>("SeaControl");
    registry.Component<FreeSwimming>("FreeSwimming");
}
}  // namespace

void RegisterWorldTypes(TypeRegistry& registry) {
    RegisterSpawners(registry);
    RegisterWaypoints(registry);
    RegisterDoorsAndLevers(registry);
    RegisterBagTrigger(registry);
    RegisterAmbientFish(registry);
}
