/*
 * Enters the physics component types and the NavigationSettings asset in the caller's registry,
 * each under a string equal to its class name; changing a string changes the name by which content
 * finds the type.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/character_motor.h"
#include "engine/physics/colliders.h"
#include "engine/physics/navigation.h"
#include "engine/physics/rigidbody.h"

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Component<BoxCollider>("BoxCollider");
    registry.Component<SphereCollider>("SphereCollider");
    registry.Component<CapsuleCollider>("CapsuleCollider");
    registry.Component<MeshCollider>("MeshCollider");
    registry.Component<Rigidbody>("Rigidbody");
    registry.Component<CharacterMotor>("CharacterMotor");
    registry.Asset<NavigationSettings>("NavigationSettings");
    registry.Component<NavigationAgent>("NavigationAgent");
}
