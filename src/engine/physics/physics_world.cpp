#include "engine/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/process_state.h"
#include "engine/physics/bullet_maths.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
// Bullet pairs objects in its broadphase by these groups. Static and kinematic things meet only moving
// bodies there; triggers meet nothing, because the world tests them itself after each step.
constexpr int DynamicGroup = 1;
constexpr int StaticGroup = 2;
constexpr int KinematicGroup = 4;
constexpr int SolidGroups = DynamicGroup | StaticGroup | KinematicGroup;

template <typename T>
void AddUnique(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

struct Pose {
    Vector3 position{0};
    Quaternion rotation = glm::identity<Quaternion>();
};

Pose TransformPose(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

/// Where a collider's shape sits when its transform places it: the object's pose moved by the centre.
Pose ColliderPose(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    const Quaternion rotation = t.Rotation();
    return {t.Position() + rotation * (collider.center * t.LossyScale()), rotation};
}

btTransform ToBullet(const Pose& pose) { return ::ToBullet(pose.position, pose.rotation); }

Pose FromBullet(const btTransform& transform) {
    return {::FromBullet(transform.getOrigin()), ::FromBullet(transform.getRotation())};
}

bool IsUnder(const Collider& collider, const SceneObject& root) {
    const Transform& t = collider.GetTransform();
    return &t == &root.GetTransform() || t.IsChildOf(root.GetTransform());
}
}  // namespace

/// How a collider takes part: in a moving body's compound, following a body's pose, placed by its motor,
/// or following its own transform.
enum class ColliderRole { Part, Follower, Driven, Free };

struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // null for a part
    ColliderRole role = ColliderRole::Free;
    Rigidbody* body = nullptr;
    btTransform offset = btTransform::getIdentity();  // pose in the body's space, for parts and followers
    Pose pose;                                        // the last pose given to Bullet
    Vector3 scale{1};
};

struct BodyState {
    std::unique_ptr<btRigidBody> body;  // for a moving body only
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;
    bool kinematic = false;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0;
    bool gravity = true;
    Pose seen;  // the transform's pose when the world last wrote or read it
};

void PhysicsStateDeleter::operator()(ColliderState* state) const { delete state; }
void PhysicsStateDeleter::operator()(BodyState* state) const { delete state; }

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<Bullet>()) {
    _bullet->world.setGravity(::ToBullet(_gravity));
    // Objects that did not move keep their bounds; the world updates the bounds of what it moves.
    _bullet->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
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
    _bullet->world.setGravity(::ToBullet(gravity));
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) {
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
        for (Rigidbody* body : t->Object().GetComponents<Rigidbody>())
            if (body->_state) return body;
    return nullptr;
}

// Colliders -------------------------------------------------------------------------------------------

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
    std::erase(_colliders, &collider);
    RemoveStandalone(collider);
    // A part's shape stays until its body is rebuilt without it.
    auto state = std::move(collider._state);
    if (state->role == ColliderRole::Part && state->body->_state) BuildCompound(*state->body);
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (collider._state) Reassign({&collider});
}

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
        pose = FromBullet(ToBullet(Pose{body->_current.position, body->_current.rotation}) * state.offset);
    }
    state.pose = pose;

    const bool kinematic =
        !collider.isTrigger && (state.role == ColliderRole::Driven ||
                                (state.role == ColliderRole::Follower && body->_state->kinematic));
    btCollisionObject* object = nullptr;
    if (kinematic) {
        auto* rigid =
            new btRigidBody(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, state.shape.get()));
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid->setActivationState(DISABLE_DEACTIVATION);
        object = rigid;
    } else {
        object = new btCollisionObject();
        object->setCollisionShape(state.shape.get());
        // Asleep, Bullet leaves its bounds alone each step; the world updates them when it moves it.
        object->setActivationState(ISLAND_SLEEPING);
        if (collider.isTrigger)
            object->setCollisionFlags(object->getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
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
    _bullet->world.updateSingleAabb(state.object.get());
}

void PhysicsWorld::PlaceCapsule(Collider& capsule, const Vector3& position, const Quaternion& rotation,
                                bool teleport) {
    if (!capsule._state) return;
    const Vector3 scale = capsule.GetTransform().LossyScale();
    Place(capsule, position + rotation * (capsule.center * scale), rotation, teleport);
}

std::pair<Vector3, Quaternion> PhysicsWorld::PoseOf(const Collider& collider) const {
    const ColliderState& state = *collider._state;
    if (state.role == ColliderRole::Part && state.body->_state->body) {
        const Pose pose = FromBullet(state.body->_state->body->getWorldTransform() * state.offset);
        return {pose.position, pose.rotation};
    }
    return {state.pose.position, state.pose.rotation};
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    ColliderState& state = *collider._state;
    const Transform& t = collider.GetTransform();
    if (t.LossyScale() != state.scale) {
        Reassign({&collider});
        return;
    }
    const Pose pose = ColliderPose(collider);
    if (pose.position != state.pose.position || pose.rotation != state.pose.rotation)
        Place(collider, pose.position, pose.rotation, true);
}

// Bodies ----------------------------------------------------------------------------------------------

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

void PhysicsWorld::Rebuild(Rigidbody& body) {
    Reattach(body.Object());
    if (!body._state->kinematic) BuildCompound(body);
}

void PhysicsWorld::BuildCompound(Rigidbody& body) {
    BodyState& state = *body._state;
    // The old body leaves the world before the shapes it holds are replaced.
    if (state.body) _bullet->world.removeRigidBody(state.body.get());
    state.body.reset();
    state.compound.reset();
    state.placeholder.reset();

    const btTransform bodyFrame = ToBullet(TransformPose(body.GetTransform())).inverse();
    state.compound = std::make_unique<btCompoundShape>();
    bool solid = false;
    for (Collider* collider : _colliders) {
        ColliderState& part = *collider->_state;
        if (part.role != ColliderRole::Part || part.body != &body) continue;
        part.scale = collider->GetTransform().LossyScale();
        part.shape.reset(collider->MakeShape(part.scale, true));
        part.shape->setUserPointer(collider);
        const bool atOrigin = &collider->Object() == &body.Object() && collider->center == Vector3(0);
        part.offset = atOrigin ? btTransform::getIdentity() : bodyFrame * ToBullet(ColliderPose(*collider));
        state.compound->addChildShape(part.offset, part.shape.get());
        solid = true;
    }
    if (!solid) {
        // A body without colliders still falls; it meets nothing.
        state.placeholder = std::make_unique<btSphereShape>(0.05f);
        state.compound->addChildShape(btTransform::getIdentity(), state.placeholder.get());
    }

    // One collider at the body's own origin is the body's shape itself: Bullet sweeps only convex
    // shapes for fast bodies, and a compound is not one.
    btCollisionShape* shape = state.compound.get();
    if (state.compound->getNumChildShapes() == 1 &&
        state.compound->getChildTransform(0) == btTransform::getIdentity())
        shape = state.compound->getChildShape(0);

    state.mass = std::max(body.mass, 0.0001f);
    btVector3 inertia(0, 0, 0);
    shape->calculateLocalInertia(state.mass, inertia);
    auto rigid = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(state.mass, nullptr, shape, inertia));
    rigid->setUserPointer(&body);
    rigid->setUserIndex(BodyTag);
    const btTransform pose = ToBullet(Pose{body._current.position, body._current.rotation});
    rigid->setWorldTransform(pose);
    rigid->setInterpolationWorldTransform(pose);
    rigid->setLinearVelocity(::ToBullet(body._velocity));
    rigid->setAngularVelocity(::ToBullet(body._angularVelocity));

    // Fast small bodies are swept, so that a throw does not pass through a thin wall.
    btVector3 low, high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const float smallest = std::min({half.x(), half.y(), half.z()});
    rigid->setCcdMotionThreshold(smallest * 0.5f);
    rigid->setCcdSweptSphereRadius(smallest * 0.9f);

    state.body = std::move(rigid);
    _bullet->world.addRigidBody(state.body.get(), DynamicGroup, solid ? SolidGroups : 0);
    state.gravity = !body.useGravity;  // makes ApplyDynamics apply both the drags and the gravity
    state.drag = -1;
    ApplyDynamics(body);
}

void PhysicsWorld::ApplySettings(Rigidbody& body) {
    BodyState& state = *body._state;
    if (body.isKinematic != state.kinematic) {
        state.kinematic = body.isKinematic;
        if (state.kinematic) {
            _bullet->world.removeRigidBody(state.body.get());
            state.body.reset();
            body._velocity = body._angularVelocity = Vector3(0);
        }
        Rebuild(body);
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
            const float perStep = 1.f / (1.f + std::max(drag, 0.f) * step);
            return std::clamp(1.f - std::pow(perStep, 1.f / step), 0.f, 1.f);
        };
        rigid.setDamping(damping(body.drag), damping(body.angularDrag));
    }
    if (body.useGravity != state.gravity) {
        state.gravity = body.useGravity;
        rigid.setFlags(body.useGravity ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                       : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(body.useGravity ? ::ToBullet(_gravity) : btVector3(0, 0, 0));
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
        body._current = body._previous = {now.position, now.rotation};
        if (state.body) {
            state.body->setWorldTransform(ToBullet(now));
            state.body->setInterpolationWorldTransform(ToBullet(now));
            state.body->activate(true);
            _bullet->world.updateSingleAabb(state.body.get());
        }
        MoveFollowers(body, true);
    }
    if (!inStep) return;
    if (state.kinematic) {
        if (body._movePosition || body._moveRotation) {
            body._current.position = body._movePosition.value_or(body._current.position);
            body._current.rotation = glm::normalize(body._moveRotation.value_or(body._current.rotation));
            body._movePosition.reset();
            body._moveRotation.reset();
            MoveFollowers(body, false);
        }
        return;
    }
    btRigidBody& rigid = *state.body;
    if (body._velocityChanged) {
        rigid.setLinearVelocity(::ToBullet(body._velocity));
        rigid.setAngularVelocity(::ToBullet(body._angularVelocity));
        rigid.activate(true);
        body._velocityChanged = false;
    }
    if (body._force != Vector3(0)) {
        rigid.applyCentralForce(::ToBullet(body._force * state.mass));
        rigid.activate(true);
        body._force = Vector3(0);
    }
}

void PhysicsWorld::MoveFollowers(Rigidbody& body, bool teleport) {
    const btTransform pose = ToBullet(Pose{body._current.position, body._current.rotation});
    for (Collider* collider : _colliders) {
        ColliderState& state = *collider->_state;
        if (state.role != ColliderRole::Follower || state.body != &body) continue;
        const Pose placed = FromBullet(pose * state.offset);
        Place(*collider, placed.position, placed.rotation, teleport);
    }
}

void PhysicsWorld::ReadBack(Rigidbody& body) {
    BodyState& state = *body._state;
    if (!state.body) return;
    const Pose pose = FromBullet(state.body->getWorldTransform());
    body._current = {pose.position, pose.rotation};
    body._velocity = ::FromBullet(state.body->getLinearVelocity());
    body._angularVelocity = ::FromBullet(state.body->getAngularVelocity());
    MoveFollowers(body, false);
}

bool PhysicsWorld::IsResting(const Rigidbody& body) const {
    return body._state && body._state->body && !body._state->body->isActive();
}

void PhysicsWorld::Wake(Rigidbody& body) {
    if (body._state && body._state->body) body._state->body->activate(true);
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
    for (Rigidbody* body : _bodies) body->_previous = body->_current;
    Sync(true);
    for (CharacterMotor* motor : CopyToWalk(_motors, _motorsStepped))
        if (motor->IsActiveAndEnabled()) motor->Step(seconds);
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
        const float t = body->interpolate ? std::clamp(fraction, 0.f, 1.f) : 1.f;
        Transform& transform = body->GetTransform();
        transform.SetPositionAndRotation(glm::mix(from.position, to.position, t),
                                         glm::slerp(from.rotation, to.rotation, t));
        state.seen = TransformPose(transform);
    }
    for (CharacterMotor* motor : _motors) motor->Interpolate(fraction);
}

// Triggers --------------------------------------------------------------------------------------------

void PhysicsWorld::ForgetPairs(const Collider& collider) {
    std::erase_if(_pairs, [&](const auto& entry) {
        return entry.first.first == collider._serial || entry.first.second == collider._serial;
    });
}

bool PhysicsWorld::IsPartOfMotor(const Collider& capsule, const Collider& other) {
    return capsule._motor && IsUnder(other, capsule.Object());
}

bool PhysicsWorld::CountsAsBody(const Collider& collider) {
    return collider._state && (collider._state->body || collider._state->role == ColliderRole::Driven);
}

namespace {
/// Gathers what touches one trigger; a still trigger meets only what moves.
struct TriggerContacts : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* trigger;
    Collider* self;
    std::function<bool(int tag)> meets;
    std::vector<Collider*> touching;

    TriggerContacts(const btCollisionObject* object, Collider* collider, std::function<bool(int)> filter)
        : trigger(object), self(collider), meets(std::move(filter)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != trigger && meets(object->getUserIndex());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int index0,
                             const btCollisionObjectWrapper* second, int, int index1) override {
        if (point.getDistance() > 0) return 0;
        const bool selfFirst = first->getCollisionObject() == trigger;
        const btCollisionObjectWrapper* other = selfFirst ? second : first;
        Collider* collider = PhysicsWorld::ColliderOf(other, selfFirst ? index1 : index0);
        if (collider && collider != self) AddUnique(touching, collider);
        return 0;
    }
};
}  // namespace

void PhysicsWorld::ReportTriggers() {
    std::map<PairKey, TriggerPair> now;
    for (Collider* trigger : _colliders) {
        const ColliderState& state = *trigger->_state;
        if (!trigger->isTrigger || !state.object || !trigger->IsActiveAndEnabled()) continue;
        const bool moving = CountsAsBody(*trigger);
        TriggerContacts contacts(state.object.get(), trigger, [moving](int tag) {
            return moving || tag == MovingColliderTag || tag == BodyTag;
        });
        // Bullet passes over a pair of which neither side is awake, so a trigger is woken for its own
        // test: else bodies come to rest inside it would seem to leave.
        const int activation = state.object->getActivationState();
        state.object->forceActivationState(ACTIVE_TAG);
        _bullet->world.contactTest(state.object.get(), contacts);
        state.object->forceActivationState(activation);
        for (Collider* other : contacts.touching) {
            if (!other->IsActiveAndEnabled() || !other->_state) continue;
            if (!CountsAsBody(*trigger) && !CountsAsBody(*other)) continue;
            if (state.body && state.body == other->_state->body) continue;  // one body's own colliders
            if (IsPartOfMotor(*trigger, *other) || IsPartOfMotor(*other, *trigger)) continue;
            // The trigger hears first; of two triggers, the one that joined first.
            const bool swap = other->isTrigger && other->_serial < trigger->_serial;
            Collider* a = swap ? other : trigger;
            Collider* b = swap ? trigger : other;
            now.emplace(PairKey{a->_serial, b->_serial}, TriggerPair{a, b});
        }
    }
    std::vector<TriggerPair> exits, enters;
    for (const auto& [key, pair] : _pairs)
        if (!now.contains(key)) exits.push_back(pair);
    for (const auto& [key, pair] : now)
        if (!_pairs.contains(key)) enters.push_back(pair);
    _pairs = std::move(now);
    for (const TriggerPair& pair : exits) Report(pair, false);
    for (const TriggerPair& pair : enters) Report(pair, true);
}

void PhysicsWorld::Report(const TriggerPair& pair, bool enter) {
    // A collider switched off or on its way out reports nothing, not even its exit.
    auto live = [&] {
        return pair.a && pair.b && pair.a->IsActiveAndEnabled() && pair.b->IsActiveAndEnabled();
    };
    auto tell = [&](Collider& self, Collider& other) {
        std::vector<SceneObject*> objects{&self.Object()};
        if (self._state && self._state->body) AddUnique(objects, &self._state->body->Object());
        for (SceneObject* object : objects) {
            std::vector<Component*> components;
            for (const auto& component : object->Components()) components.push_back(component.get());
            for (Component* component : components) {
                if (!live()) return;
                if (!component->IsActiveAndEnabled()) continue;
                if (enter)
                    component->OnTriggerEnter(other);
                else
                    component->OnTriggerExit(other);
            }
        }
    };
    if (!live()) return;
    tell(*pair.a, *pair.b);
    tell(*pair.b, *pair.a);
}
