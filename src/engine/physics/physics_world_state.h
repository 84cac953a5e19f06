#pragma once

// What the physics world keeps for its colliders and bodies, shared by the world's own sources only.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/maths.h"
#include "engine/physics/bullet_maths.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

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

/// A place and a facing in the world.
struct Pose {
    Vector3 position{0};
    Quaternion rotation = glm::identity<Quaternion>();
};

inline Pose TransformPose(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

/// Where a collider's shape sits when its transform places it: the object's pose moved by the centre.
inline Pose ColliderPose(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    const Quaternion rotation = t.Rotation();
    return {t.Position() + rotation * (collider.center * t.LossyScale()), rotation};
}

inline btTransform ToBullet(const Pose& pose) { return ToBullet(pose.position, pose.rotation); }

inline Pose FromBullet(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

/// Whether the collider is on `root` or below it.
inline bool IsUnder(const Collider& collider, const SceneObject& root) {
    const Transform& t = collider.GetTransform();
    return &t == &root.GetTransform() || t.IsChildOf(root.GetTransform());
}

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

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};
