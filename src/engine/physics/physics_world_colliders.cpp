// Colliders joining and leaving the physics world, and where it places them.
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_state.h"
#include "engine/physics/rigidbody.h"

// The search starts at the collider's own object and goes up through its parents, so the nearest
// body wins. Bodies without a state are not in the world and are passed by.
Rigidbody* PhysicsWorld::FindBody(const Collider& collider) {
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
        for (Rigidbody* body : t->Object().GetComponents<Rigidbody>())
            if (body->_state) return body;
    return nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._state) return;
    collider._serial = ++_lastSerial;
    ++_joinedSinceTidy;
    collider._state.reset(new ColliderState);
    _colliders.push_back(&collider);
    Reassign({&collider});
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider._state) return;
    ForgetPairs(collider);
    // Must leave the list before the rebuild below, as AddParts gathers a body's parts from it.
    std::erase(_colliders, &collider);
    RemoveStandalone(collider);
    // A part's shape stays until its body is rebuilt without it.
    auto state = std::move(collider._state);
    if (state->role == ColliderRole::Part && state->body->_state) BuildCompound(*state->body);
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider._state) Reassign({&collider});
}

// Chooses the role of each collider anew: it leaves its old compound or object, then becomes a
// part of the nearest moving body or gets an object of its own. Bodies are rebuilt once at the
// end, so three colliders going from one moving body to another cost two rebuilds, not six. The
// colliders must already have a state.
void PhysicsWorld::Reassign(const std::vector<Collider*>& colliders) {
    std::vector<Rigidbody*> rebuild;
    std::vector<std::unique_ptr<btCollisionShape>> leftParts;  // their compounds still use them
    for (Collider* collider : colliders) {
        ColliderState& state = *collider->_state;
        if (state.role == ColliderRole::Part) {
            AddUnique(rebuild, state.body);
            leftParts.push_back(std::move(state.shape));
        }
        RemoveStandalone(*collider);
        state.body = FindBody(*collider);
        // Triggers stay out because Bullet's no-response flag belongs to a whole object, not to
        // one child shape; a motor's capsule stays out because the motor places it.
        const bool part =
            state.body && !state.body->_state->kinematic && !collider->isTrigger && !collider->_motor;
        if (part) {
            state.role = ColliderRole::Part;
            AddUnique(rebuild, state.body);
        } else {
            AddStandalone(*collider);
        }
    }
    for (Rigidbody* body : rebuild)
        if (body->_state && !body->_state->kinematic) BuildCompound(*body);
}

namespace {
/// The collision object for a collider outside a body's compound: a kinematic body where something moves
/// it into others, else a plain object.
btCollisionObject* MakeStandaloneObject(btCollisionShape& shape, bool kinematic, bool trigger) {
    if (kinematic) {
        auto* rigid = new btRigidBody(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape));
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet skips sleeping objects when it works out the speed of kinematic ones, so this one
        // must stay awake to push bodies properly.
        rigid->setActivationState(DISABLE_DEACTIVATION);
        return rigid;
    }
    auto* object = new btCollisionObject();
    object->setCollisionShape(&shape);
    // Asleep, Bullet leaves its bounds alone each step; the world updates them when it moves it.
    object->setActivationState(ISLAND_SLEEPING);
    if (trigger)
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    return object;
}
}  // namespace

// Needs `state.body` chosen and the former object removed: the new one takes over `state.object`,
// and an old one would be destroyed while Bullet still held it.
void PhysicsWorld::AddStandalone(Collider& collider) {
    ColliderState& state = *collider._state;
    Rigidbody* body = state.body;
    state.role = collider._motor ? ColliderRole::Driven : body ? ColliderRole::Follower : ColliderRole::Free;
    state.scale = collider.GetTransform().LossyScale();
    state.shape.reset(collider.MakeShape(state.scale, false));
    state.shape->setUserPointer(&collider);

    Pose pose = ColliderPose(collider);
    if (state.role == ColliderRole::Follower) {
        state.offset = ToBullet(TransformPose(body->GetTransform())).inverse() * ToBullet(pose);
        // The transform may show an interpolated pose, so only the offset is taken from it. With
        // the body drawn at x = 1, the collider at 1.5 and the body's step pose at 1.2, the
        // collider is placed at 1.7.
        pose = FromBullet(ToBullet(Pose{body->_current.position, body->_current.rotation}) * state.offset);
    }
    state.pose = pose;

    // On a moving body only triggers are followers, its solid colliders being parts, so a solid
    // follower implies a kinematic body.
    const bool kinematic =
        !collider.isTrigger && (state.role == ColliderRole::Driven ||
                                (state.role == ColliderRole::Follower && body->_state->kinematic));
    btCollisionObject* object = MakeStandaloneObject(*state.shape, kinematic, collider.isTrigger);
    state.object.reset(object);
    object->setUserPointer(&collider);
    object->setUserIndex(state.role == ColliderRole::Free ? ColliderTag : MovingColliderTag);
    object->setWorldTransform(ToBullet(pose));
    object->setInterpolationWorldTransform(ToBullet(pose));
    if (collider.isTrigger)
        _bullet->world.addCollisionObject(object, 0, 0);
    else if (kinematic)
        _bullet->world.addRigidBody(static_cast<btRigidBody*>(object), KinematicGroup, DynamicGroup);
    else
        _bullet->world.addCollisionObject(object, StaticGroup, DynamicGroup);
}

// Does nothing for a part, whose shape its body's compound still uses. Otherwise the object leaves
// the world first and is destroyed before the shape it points at.
void PhysicsWorld::RemoveStandalone(Collider& collider) {
    ColliderState& state = *collider._state;
    if (!state.object) return;
    if (auto* rigid = btRigidBody::upcast(state.object.get()))
        _bullet->world.removeRigidBody(rigid);
    else
        _bullet->world.removeCollisionObject(state.object.get());
    state.object.reset();
    state.shape.reset();
}

void PhysicsWorld::Place(Collider& collider, const Vector3& position, const Quaternion& rotation,
                         bool teleport) {
    ColliderState& state = *collider._state;
    if (!state.object) return;
    state.pose = {position, rotation};
    const btTransform transform = ToBullet(state.pose);
    state.object->setWorldTransform(transform);
    // Without a step in between, a kinematic object has no speed: it was put there, not moved.
    if (teleport) state.object->setInterpolationWorldTransform(transform);
    // Bullet passes over the bounds of sleeping objects in its step, and queries made before that
    // step need the new bounds too.
    _bullet->world.updateSingleAabb(state.object.get());
}

void PhysicsWorld::PlaceCapsule(Collider& capsule, const Vector3& position, const Quaternion& rotation,
                                bool teleport) {
    if (!capsule._state) return;
    const Vector3 scale = capsule.GetTransform().LossyScale();
    // The centre is scaled, then turned: a centre of y = 1 under a scale of 2 lies 2 above the
    // position of an upright motor.
    Place(capsule, position + rotation * (capsule.center * scale), rotation, teleport);
}

std::pair<Vector3, Quaternion> PhysicsWorld::PoseOf(const Collider& collider) const {
    const ColliderState& state = *collider._state;
    // A part has no object and its `pose` is not kept up, so its place comes from the rigid body
    // and the offset. The collider must be in the world, as its state is read unchecked.
    if (state.role == ColliderRole::Part && state.body->_state->body) {
        const Pose pose = FromBullet(state.body->_state->body->getWorldTransform() * state.offset);
        return {pose.position, pose.rotation};
    }
    return {state.pose.position, state.pose.rotation};
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    ColliderState& state = *collider._state;
    const Transform& t = collider.GetTransform();
    // The scale is built into the shape, so a change of scale needs a new shape, while a mere move
    // only shifts the object.
    if (t.LossyScale() != state.scale) {
        Reassign({&collider});
        return;
    }
    const Pose pose = ColliderPose(collider);
    // Compared with the last pose given to Bullet, so a collider that stays put costs no bounds
    // update. It goes as a teleport, because code put it there.
    if (pose.position != state.pose.position || pose.rotation != state.pose.rotation)
        Place(collider, pose.position, pose.rotation, true);
}
