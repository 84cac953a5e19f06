/*
 * Runs the physics step and carries poses between scene transforms and Bullet. Step takes in moved
 * transforms and pending requests through Sync, steps the motors, lets Bullet simulate, reads the
 * bodies back and reports triggers. Interpolate then writes the drawn poses and notes them in
 * `seen`, so that the next Sync can tell the world's own writes from moves by code. The lists hold
 * plain pointers, so a component must be removed before it is destroyed.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics_world_state.h"
#include "engine/physics/rigidbody.h"

void PhysicsStateDeleter::operator()(ColliderState* state) const { delete state; }
void PhysicsStateDeleter::operator()(BodyState* state) const { delete state; }

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<Bullet>()) {
    _bullet->world.setGravity(ToBullet(_gravity));
    // Objects that did not move keep their bounds; the world updates the bounds of what it moves.
    _bullet->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Bodies go first, since their compounds point at shapes that the colliders' states own. Each
    // object leaves Bullet's world before it is destroyed.
    for (Rigidbody* body : _bodies) {
        if (body->_state->body) _bullet->world.removeRigidBody(body->_state->body.get());
        body->_state.reset();
    }
    for (Collider* collider : _colliders) {
        if (collider->_state->object) _bullet->world.removeCollisionObject(collider->_state->object.get());
        collider->_state.reset();
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    static Static<PhysicsWorld> world;
    return *world;
}

btDiscreteDynamicsWorld& PhysicsWorld::Dynamics() const { return _bullet->world; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _gravity = gravity;
    _bullet->world.setGravity(ToBullet(gravity));
}

// Motors ----------------------------------------------------------------------------------------------

void PhysicsWorld::Add(CharacterMotor& motor) {
    if (std::find(_motors.begin(), _motors.end(), &motor) == _motors.end()) _motors.push_back(&motor);
}

void PhysicsWorld::Remove(CharacterMotor& motor) { std::erase(_motors, &motor); }

// The step --------------------------------------------------------------------------------------------

void PhysicsWorld::CatchUpWithTransforms() { Sync(false); }

namespace {
/// A copy of a list to walk while the walk may change the list; `copy` keeps its storage between walks.
template <typename T>
const std::vector<T*>& CopyToWalk(const std::vector<T*>& list, std::vector<T*>& copy) {
    copy.assign(list.begin(), list.end());
    return copy;
}
}  // namespace

void PhysicsWorld::Sync(bool inStep) {
    for (Rigidbody* body : CopyToWalk(_bodies, _bodiesWalked)) SyncBody(*body, inStep);
    // Only free colliders follow their own transform; bodies and motors place the rest. A null
    // state means that the collider left while the walk was under way.
    for (Collider* collider : CopyToWalk(_colliders, _collidersWalked))
        if (collider->_state && collider->_state->role == ColliderRole::Free) SyncCollider(*collider);
    for (CharacterMotor* motor : CopyToWalk(_motors, _motorsWalked)) motor->SyncTransform();
}

void PhysicsWorld::Step(float seconds) {
    _stepSeconds = seconds;
    // After a scene's worth of new colliders the broadphase's trees are rebuilt whole, which keeps
    // rays quick; Bullet alone would rebalance them only a little each step.
    if (_joinedSinceTidy > 64) {
        _bullet->broadphase.optimize();
        _joinedSinceTidy = 0;
    }
    // Must come before Sync: a body moved by code then overwrites both poses and jumps, while a
    // requested kinematic move changes only the current one and is interpolated.
    for (Rigidbody* body : _bodies) body->_previous = body->_current;
    Sync(true);
    for (CharacterMotor* motor : CopyToWalk(_motors, _motorsStepped))
        if (motor->IsActiveAndEnabled()) motor->Step(seconds);
    // With zero substeps Bullet advances once by exactly `seconds` instead of cutting the time
    // into fixed steps of its own.
    _bullet->world.stepSimulation(seconds, 0);
    for (Rigidbody* body : _bodies) ReadBack(*body);
    ReportTriggers();
}

void PhysicsWorld::Interpolate(float fraction) {
    Sync(false);
    for (Rigidbody* body : _bodies) {
        BodyState& state = *body->_state;
        const auto& from = body->_previous;
        const auto& to = body->_current;
        if (from.position == to.position && from.rotation == to.rotation &&
            state.seen.position == to.position && state.seen.rotation == to.rotation)
            continue;
        // Between x = 2 and x = 4 a fraction of 0.25 draws the body at 2.5; without interpolation
        // it is drawn at 4.
        const float t = body->interpolate ? std::clamp(fraction, 0.f, 1.f) : 1.f;
        Transform& transform = body->GetTransform();
        transform.SetPositionAndRotation(glm::mix(from.position, to.position, t),
                                         glm::slerp(from.rotation, to.rotation, t));
        // Read back from the transform rather than copied from the values set, because SyncBody
        // compares exactly and rounding would look like a move.
        state.seen = TransformPose(transform);
    }
    for (CharacterMotor* motor : _motors) motor->Interpolate(fraction);
}
