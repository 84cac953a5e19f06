/*
 * Passes scene queries and gravity calls on to the current PhysicsWorld. The two queries first
 * turn away input that cannot give a result, then pack the layers and the trigger choice into a
 * QueryFilter. The finite checks for both vector types share one template, which stops at the
 * first bad component and so warns once per value.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"

namespace {
template <typename V>
bool AllFinite(const V& value, const Component& owner, const char* what) {
    for (int i = 0; i < V::length(); ++i)
        if (!std::isfinite(value[i])) {
            Log::Warning("{}: a {} that is not a number is left out", owner.Describe(), what);
            return false;
        }
    return true;
}
}  // namespace

bool IsFinite(const Vector3& value, const Component& owner, const char* what) {
    return AllFinite(value, owner, what);
}

bool IsFinite(const Vector4& value, const Component& owner, const char* what) {
    return AllFinite(value, owner, what);
}

Rigidbody* RaycastHit::AttachedRigidbody() const {
    return collider ? collider->AttachedRigidbody() : nullptr;
}

namespace {
QueryFilter Filter(LayerMask layers, QueryTriggers triggers) {
    return {.layers = layers, .triggers = triggers == QueryTriggers::Collide};
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           LayerMask layers, QueryTriggers triggers) {
    const Vector3 unit = Maths::NormalizedOrZero(direction);
    // The world multiplies the direction by the distance, so it must have unit length: (0, 0, 5)
    // over distance 10 has to end 10 away, not 50. A zero direction points nowhere and hits
    // nothing.
    if (unit == Vector3(0)) return std::nullopt;
    return PhysicsWorld::Current().CastRay(origin, unit, maxDistance, Filter(layers, triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask layers,
                                              QueryTriggers triggers) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(radius > 0)) return {};
    return PhysicsWorld::Current().Overlap({.kind = QueryShape::Kind::Sphere, .radius = radius}, center,
                                           glm::identity<Quaternion>(), Filter(layers, triggers));
}

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }

void Physics::CatchUpWithTransforms() { PhysicsWorld::Current().CatchUpWithTransforms(); }
