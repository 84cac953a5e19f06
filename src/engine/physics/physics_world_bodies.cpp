// Rigid bodies in the physics world: their compounds, settings and the steps' requests.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_state.h"
#include "engine/physics/rigidbody.h"

// The state must exist and hold a pose before Rebuild: FindBody accepts only bodies with a state,
// and both the rigid body and the followers are placed from `_current`. A body already in the
// world is left as it is.
void PhysicsWorld::Add(Rigidbody& body) {
    if (body._state) return;
    body._state.reset(new BodyState);
    BodyState& state = *body._state;
    state.kinematic = body.isKinematic;
    state.seen = TransformPose(body.GetTransform());
    body._current = body._previous = {state.seen.position, state.seen.rotation};
    _bodies.push_back(&body);
    Rebuild(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (!body._state) return;
    std::erase(_bodies, &body);
    // Declared before `state` and so destroyed after it: the compound points at these shapes until
    // it and the rigid body are gone.
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    for (Collider* collider : _colliders)
        if (collider->_state->role == ColliderRole::Part && collider->_state->body == &body) {
            parts.push_back(std::move(collider->_state->shape));
            collider->_state->role = ColliderRole::Free;  // its shape is gone; it joins again below
        }
    auto state = std::move(body._state);
    if (state->body) _bullet->world.removeRigidBody(state->body.get());
    Reattach(body.Object());
}

void PhysicsWorld::Reattach(SceneObject& root) {
    std::vector<Collider*> under;
    for (Collider* collider : _colliders)
        if (IsUnder(*collider, root)) under.push_back(collider);
    Reassign(under);
}

// Reattach builds the compound only if some collider joined or left as a part; the build here also
// gives a body without colliders its rigid body.
void PhysicsWorld::Rebuild(Rigidbody& body) {
    Reattach(body.Object());
    if (!body._state->kinematic) BuildCompound(body);
}

// Replaces the rigid body, compound and placeholder whole. Pose and velocity carry over, because
// MakeRigidBody starts from the component's fields and not from the old rigid body.
void PhysicsWorld::BuildCompound(Rigidbody& body) {
    BodyState& state = *body._state;
    // The old body leaves the world before the shapes it holds are replaced.
    if (state.body) _bullet->world.removeRigidBody(state.body.get());
    state.body.reset();
    state.compound.reset();
    state.placeholder.reset();

    state.compound = std::make_unique<btCompoundShape>();
    const bool solid = AddParts(body);
    if (!solid) {
        // A body without colliders still falls; it meets nothing.
        state.placeholder = std::make_unique<btSphereShape>(0.05f);
        state.compound->addChildShape(btTransform::getIdentity(), state.placeholder.get());
    }
    MakeRigidBody(body);
    // A pair needs each side's mask to hold the other's group: a solid body has group 1 and mask
    // 7, so it meets static things with group 2 and mask 1. Mask 0 meets nothing.
    _bullet->world.addRigidBody(state.body.get(), DynamicGroup, solid ? SolidGroups : 0);
    state.gravity = !body.useGravity;  // makes ApplyDynamics apply both the drags and the gravity
    state.drag = -1;
    // Comes after addRigidBody, which gives the body the world's gravity and would undo a zero
    // gravity set earlier.
    ApplyDynamics(body);
}

bool PhysicsWorld::AddParts(Rigidbody& body) {
    const btTransform bodyFrame = ToBullet(TransformPose(body.GetTransform())).inverse();
    bool added = false;
    for (Collider* collider : _colliders) {
        ColliderState& part = *collider->_state;
        if (part.role != ColliderRole::Part || part.body != &body) continue;
        part.scale = collider->GetTransform().LossyScale();
        part.shape.reset(collider->MakeShape(part.scale, true));
        part.shape->setUserPointer(collider);
        // BodyShape compares the offset with identity exactly, so this case must not pass through
        // rounding. Otherwise a body at x = 10 with a collider at x = 12, both unrotated, gets an
        // offset of 2.
        const bool atOrigin = &collider->Object() == &body.Object() && collider->center == Vector3(0);
        part.offset = atOrigin ? btTransform::getIdentity() : bodyFrame * ToBullet(ColliderPose(*collider));
        body._state->compound->addChildShape(part.offset, part.shape.get());
        added = true;
    }
    return added;
}

namespace {
/// One collider at the body's own origin is the body's shape itself: Bullet sweeps only convex shapes
/// for fast bodies, and a compound is not one.
btCollisionShape& BodyShape(btCompoundShape& compound) {
    if (compound.getNumChildShapes() == 1 && compound.getChildTransform(0) == btTransform::getIdentity())
        return *compound.getChildShape(0);
    return compound;
}

/// Fast small bodies are swept, so that a throw does not pass through a thin wall.
void SweepWhenFast(btRigidBody& rigid, const btCollisionShape& shape) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const float smallest = std::min({half.x(), half.y(), half.z()});
    // With a smallest half extent of 0.5, a convex body that moves more than 0.25 in a step is
    // swept as a ball of radius 0.45.
    rigid.setCcdMotionThreshold(smallest * 0.5f);
    rigid.setCcdSweptSphereRadius(smallest * 0.9f);
}
}  // namespace

void PhysicsWorld::MakeRigidBody(Rigidbody& body) {
    BodyState& state = *body._state;
    btCollisionShape& shape = BodyShape(*state.compound);
    // Bullet takes a mass of zero for a body that cannot move, hence the floor. ApplyDynamics
    // compares against the floored value too, so a mass of 0 does not count as a change on every
    // sync.
    state.mass = std::max(body.mass, 0.0001f);
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(state.mass, inertia);
    auto rigid = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(state.mass, nullptr, &shape, inertia));
    rigid->setUserPointer(&body);
    rigid->setUserIndex(BodyTag);
    const btTransform pose = ToBullet(Pose{body._current.position, body._current.rotation});
    rigid->setWorldTransform(pose);
    rigid->setInterpolationWorldTransform(pose);
    rigid->setLinearVelocity(ToBullet(body._velocity));
    rigid->setAngularVelocity(ToBullet(body._angularVelocity));
    SweepWhenFast(*rigid, shape);
    state.body = std::move(rigid);
}

// Compares the component's fields with the values last applied, so a field that code sets takes
// effect at the next sync.
void PhysicsWorld::ApplySettings(Rigidbody& body) {
    BodyState& state = *body._state;
    if (body.isKinematic != state.kinematic) {
        state.kinematic = body.isKinematic;
        if (state.kinematic) {
            _bullet->world.removeRigidBody(state.body.get());
            state.body.reset();
            body._velocity = body._angularVelocity = Vector3(0);
        }
        // `state.kinematic` must be updated by now, as Reassign reads it to turn parts into
        // followers or followers into parts.
        Rebuild(body);
        // The parts' shapes were destroyed when they became followers, so the compound that points
        // at them goes too.
        if (state.kinematic) state.compound.reset();
        return;
    }
    if (!state.kinematic) ApplyDynamics(body);
}

void PhysicsWorld::ApplyDynamics(Rigidbody& body) {
    BodyState& state = *body._state;
    btRigidBody& rigid = *state.body;
    if (std::max(body.mass, 0.0001f) != state.mass) {
        state.mass = std::max(body.mass, 0.0001f);
        btVector3 inertia(0, 0, 0);
        rigid.getCollisionShape()->calculateLocalInertia(state.mass, inertia);
        rigid.setMassProps(state.mass, inertia);
        rigid.updateInertiaTensor();
    }
    if (body.drag != state.drag || body.angularDrag != state.angularDrag) {
        state.drag = body.drag;
        state.angularDrag = body.angularDrag;
        // Bullet scales velocity by (1 - damping) ^ seconds; this gives 1 / (1 + drag × seconds) a step.
        auto damping = [step = _stepSeconds](float drag) {
            // With drag 1 and a step of 1/60 second, `perStep` is about 0.984 and the damping
            // about 0.629, which Bullet turns back into 0.984 a step. Negative drag counts as 0
            // and gives no damping.
            const float perStep = 1.f / (1.f + std::max(drag, 0.f) * step);
            return std::clamp(1.f - std::pow(perStep, 1.f / step), 0.f, 1.f);
        };
        rigid.setDamping(damping(body.drag), damping(body.angularDrag));
    }
    if (body.useGravity != state.gravity) {
        state.gravity = body.useGravity;
        rigid.setFlags(body.useGravity ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                       : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(body.useGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
        rigid.activate(true);
    }
}

void PhysicsWorld::SyncBody(Rigidbody& body, bool inStep) {
    ApplySettings(body);
    BodyState& state = *body._state;
    const Pose now = TransformPose(body.GetTransform());
    if (now.position != state.seen.position || now.rotation != state.seen.rotation) {
        // Code moved the object: the body goes there at once, keeping its velocity.
        state.seen = now;
        // Setting both poses keeps Interpolate from drawing a glide from the old place to the new
        // one.
        body._current = body._previous = {now.position, now.rotation};
        if (state.body) {
            state.body->setWorldTransform(ToBullet(now));
            state.body->setInterpolationWorldTransform(ToBullet(now));
            state.body->activate(true);
            _bullet->world.updateSingleAabb(state.body.get());
        }
        MoveFollowers(body, true);
    }
    // Outside a step the requested moves, velocities and forces stay pending.
    if (!inStep) return;
    if (state.kinematic) {
        if (body._movePosition || body._moveRotation) {
            body._current.position = body._movePosition.value_or(body._current.position);
            body._current.rotation = glm::normalize(body._moveRotation.value_or(body._current.rotation));
            body._movePosition.reset();
            body._moveRotation.reset();
            // Not a teleport: Bullet works out a kinematic object's speed from the distance to its
            // previous pose and pushes bodies with it.
            MoveFollowers(body, false);
        }
        return;
    }
    btRigidBody& rigid = *state.body;
    if (body._velocityChanged) {
        rigid.setLinearVelocity(ToBullet(body._velocity));
        rigid.setAngularVelocity(ToBullet(body._angularVelocity));
        rigid.activate(true);
        body._velocityChanged = false;
    }
    if (body._force != Vector3(0)) {
        // `_force` acts as an acceleration: 10 on a body of mass 2 becomes a force of 20, which
        // again speeds it up by 10 per second. Bullet clears forces after the step, so each sum
        // works for one step.
        rigid.applyCentralForce(ToBullet(body._force * state.mass));
        rigid.activate(true);
        body._force = Vector3(0);
    }
}

// Parts are skipped, since the compound carries them. Followers have objects of their own, which
// go to the body's pose times the offset stored when they joined.
void PhysicsWorld::MoveFollowers(Rigidbody& body, bool teleport) {
    const btTransform pose = ToBullet(Pose{body._current.position, body._current.rotation});
    for (Collider* collider : _colliders) {
        ColliderState& state = *collider->_state;
        if (state.role != ColliderRole::Follower || state.body != &body) continue;
        const Pose placed = FromBullet(pose * state.offset);
        Place(*collider, placed.position, placed.rotation, teleport);
    }
}

// A kinematic body has no rigid body and keeps the `_current` that SyncBody set. Followers move
// here so that the trigger report after it finds them at their new places.
void PhysicsWorld::ReadBack(Rigidbody& body) {
    BodyState& state = *body._state;
    if (!state.body) return;
    const Pose pose = FromBullet(state.body->getWorldTransform());
    body._current = {pose.position, pose.rotation};
    body._velocity = FromBullet(state.body->getLinearVelocity());
    body._angularVelocity = FromBullet(state.body->getAngularVelocity());
    MoveFollowers(body, false);
}

// False for a kinematic body and for one outside the world, as neither has a rigid body that could
// fall asleep.
bool PhysicsWorld::IsResting(const Rigidbody& body) const {
    return body._state && body._state->body && !body._state->body->isActive();
}

void PhysicsWorld::Wake(Rigidbody& body) {
    if (body._state && body._state->body) body._state->body->activate(true);
}
