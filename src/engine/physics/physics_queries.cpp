// The world's rays, sweeps and overlap tests.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/physics/bullet_maths.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace {
// Bullet needs finite ends; an endless query reaches this far, well past any scene.
constexpr float LongestQuery = 10000;

// Infinity becomes 10000. NaN and negative distances come through unchanged, and the callers'
// negated length tests refuse them.
float Reach(float distance) { return std::min(distance, LongestQuery); }

/// The query's shape as Bullet's, held in place for one query, so that queries allocate nothing.
class ProbeShape {
public:
    explicit ProbeShape(const QueryShape& shape) {
        switch (shape.kind) {
            case QueryShape::Kind::Capsule:
                // The height counts from tip to tip, but Bullet wants the distance between the cap
                // centres: height 2 and radius 0.5 give 1. The capsule stands along y until the
                // query's rotation turns it.
                _shape.emplace<btCapsuleShape>(shape.radius, std::max(shape.height - 2 * shape.radius, 0.f));
                return;
            case QueryShape::Kind::Sphere: break;
        }
        _shape.emplace<btSphereShape>(shape.radius);
    }
    // Bullet holds a pointer to the shape inside during a query, so the probe must stay where it
    // was built.
    ProbeShape(const ProbeShape&) = delete;
    ProbeShape& operator=(const ProbeShape&) = delete;

    btConvexShape* Get() {
        return std::visit(
            [](auto& held) -> btConvexShape* {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                    return nullptr;
                else
                    return &held;
            },
            _shape);
    }

private:
    // The empty state is there only because the shape is chosen in the constructor's body. Each
    // path there fills it, so Get does not return null afterwards.
    std::variant<std::monostate, btSphereShape, btCapsuleShape> _shape;
};

/// Passes by objects that the filter rules out whole; a moving body's parts are judged one by one.
bool NeedsObject(const btBroadphaseProxy* proxy, const QueryFilter& filter, const btCollisionObject* self) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A probe would otherwise be tested against itself.
    if (object == self) return false;
    // Part -1 asks for the object as a whole. A lone collider or a body with a single shape is
    // filtered here. A compound body gives null, so it is let through and each callback filters
    // the part that was hit.
    if (Collider* collider = PhysicsWorld::ColliderOf(object, -1))
        return PhysicsWorld::Passes(*collider, filter);
    return object->getUserPointer() != nullptr;  // a body
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    // Held by reference, so the filter must outlive the callback.
    const QueryFilter& filter;
    Vector3 origin;
    Vector3 direction;
    float length;
    std::optional<RaycastHit> closest;

    RayCallback(const QueryFilter& f, const Vector3& o, const Vector3& d, float l)
        : filter(f), origin(o), direction(d), length(l) {
        // A mesh is met from the front only, so a ray from inside a closed mesh leaves it unseen.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return NeedsObject(proxy, filter, nullptr);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a convex child of a compound shape, Bullet gives the child's index here. Without
        // shape information, -1 means no particular part.
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = PhysicsWorld::ColliderOf(result.m_collisionObject, part);
        // Returning the old fraction leaves the ray's reach as it was, so a collider behind a
        // rejected one can still be found. The ContainsPoint test drops colliders that the ray
        // starts inside; meshes always answer false there and rely on the back-face flag instead.
        if (!collider || !PhysicsWorld::Passes(*collider, filter) || collider->ContainsPoint(origin))
            return m_closestHitFraction;
        // Bullet may give the normal in the object's own frame, which then has to be turned into
        // the world's.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The fraction runs from 0 to 1 along the ray: 0.25 of a ray 20 long is a distance of 5.
        // This holds only for a unit `direction`.
        const float distance = result.m_hitFraction * length;
        RaycastHit hit{origin + direction * distance, Maths::NormalizedOrZero(FromBullet(normal)), distance,
                       collider};
        // Bullet skips hits beyond this fraction, so a later hit that gets here is nearer and may
        // replace `closest` without a comparison.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        closest = hit;
        return result.m_hitFraction;
    }
};

// Works in two modes. With an empty `all` it narrows the sweep to the nearest hit and leaves it in
// `hit`; otherwise it fills `all` and `count`, and `hit` stays empty.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    const QueryFilter& filter;
    Vector3 direction;
    float length;
    std::optional<RaycastHit> hit;
    // With room for hits, it keeps every collider's nearest there instead of the nearest of all.
    std::span<RaycastHit> all;
    int count = 0;

    SweepCallback(const QueryFilter& f, const Vector3& d, float l, std::span<RaycastHit> a = {})
        : filter(f), direction(d), length(l), all(a) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return NeedsObject(proxy, filter, nullptr);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = PhysicsWorld::ColliderOf(result.m_hitCollisionObject, part);
        if (!collider || !PhysicsWorld::Passes(*collider, filter)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const Vector3 n = Maths::NormalizedOrZero(FromBullet(normal));
        // Drops surfaces that the shape slides along or moves away from. Moving along (1, 0, 0), a
        // floor with normal (0, 1, 0) gives 0 and is dropped, while a wall with normal (-1, 0, 0)
        // gives -1 and is kept.
        if (filter.onlyApproaching && glm::dot(n, direction) > -1e-4f) return m_closestHitFraction;
        const RaycastHit found{FromBullet(result.m_hitPointLocal), n, result.m_hitFraction * length,
                               collider};
        if (!all.empty()) {
            Keep(found);
            // The fraction must stay unchanged here, or Bullet would skip the colliders beyond the
            // first hit.
            return m_closestHitFraction;
        }
        if (result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit = found;
        return result.m_hitFraction;
    }

    // A collider can be hit several times, for instance on several triangles of a mesh, but gets
    // one entry. Entries stand in the order the colliders were first met, not by distance. Once
    // `all` is full, new colliders are dropped but known ones still improve: with room for two and
    // A at 5, B at 3, a hit on A at 4 is taken and one on C is not.
    void Keep(const RaycastHit& found) {
        const auto kept = all.first(static_cast<std::size_t>(count));
        auto same = std::find_if(kept.begin(), kept.end(),
                                 [&](const RaycastHit& h) { return h.collider == found.collider; });
        if (same != kept.end()) {
            if (found.distance < same->distance) *same = found;
        } else if (count < static_cast<int>(all.size())) {
            all[static_cast<std::size_t>(count++)] = found;
        }
    }
};

/// Gathers the colliders that touch a probe, with how deep it sinks into each.
struct ContactCallback : btCollisionWorld::ContactResultCallback {
    const QueryFilter& filter;
    const btCollisionObject* probe;
    std::vector<Penetration>& found;

    ContactCallback(const QueryFilter& f, const btCollisionObject* p, std::vector<Penetration>& into)
        : filter(f), probe(p), found(into) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return NeedsObject(proxy, filter, probe); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int index0,
                             const btCollisionObjectWrapper* second, int, int index1) override {
        const float distance = point.getDistance();
        // Bullet also reports pairs that are near but still apart, with a positive distance. A
        // distance of exactly 0 counts as touching.
        if (distance > 0) return 0;
        // Bullet's normal points from the second object toward the first.
        const bool probeFirst = first->getCollisionObject() == probe;
        // The probe may be on either side, so the collider and its part index are both taken from
        // the other one.
        Collider* collider =
            PhysicsWorld::ColliderOf(probeFirst ? second : first, probeFirst ? index1 : index0);
        if (!collider || !PhysicsWorld::Passes(*collider, filter)) return 0;
        // The flip makes the normal point from the collider toward the probe, whichever came
        // first: a probe resting on a floor gets (0, 1, 0).
        const Vector3 normal = FromBullet(point.m_normalWorldOnB) * (probeFirst ? 1.f : -1.f);
        auto same = std::find_if(found.begin(), found.end(),
                                 [&](const Penetration& p) { return p.collider == collider; });
        // One entry per collider, holding its deepest point: distances of -0.1 and -0.3 leave a
        // single entry of depth 0.3 with the second point's normal.
        if (same == found.end())
            found.push_back({collider, normal, -distance});
        else if (-distance > same->depth)
            *same = {collider, normal, -distance};
        return 0;
    }
};

void Contacts(btCollisionWorld& world, const QueryShape& shape, const Vector3& position,
              const Quaternion& rotation, const QueryFilter& filter, std::vector<Penetration>& found) {
    // The vector may come from an earlier query; clearing it drops the old results but keeps its
    // memory for reuse.
    found.clear();
    ProbeShape probeShape(shape);
    // The probe is never added to the world. It lives for this one test, and its shape is declared
    // before it so that it is destroyed after it.
    btCollisionObject probe;
    probe.setCollisionShape(probeShape.Get());
    probe.setWorldTransform(ToBullet(position, rotation));
    ContactCallback callback(filter, &probe, found);
    world.contactTest(&probe, callback);
}
}  // namespace

// User pointers are untyped, so the user index must be checked before the cast. A collider's own
// object points to the collider directly. For an object tagged as a body, the collider is found
// through the user pointer of its shape, or of the child shape when it is a compound.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int part) {
    if (IsColliderObject(object->getUserIndex())) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != BodyTag) return nullptr;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // A compound without a valid part has no single collider to name. NeedsObject counts on this
    // null when it passes -1.
    if (part < 0 || part >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(part)->getUserPointer());
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObjectWrapper* side, int part) {
    const btCollisionObject* object = side->getCollisionObject();
    if (IsColliderObject(object->getUserIndex())) return static_cast<Collider*>(object->getUserPointer());
    // A body's contact names the part's own shape.
    if (auto* collider = static_cast<Collider*>(side->getCollisionShape()->getUserPointer())) return collider;
    // Reached when the touched shape carries no collider of its own; the part index then picks the
    // child.
    return ColliderOf(object, part);
}

bool PhysicsWorld::Passes(const Collider& collider, const QueryFilter& filter) {
    // The state test keeps out a collider that is enabled but not in the world.
    if (!collider.IsActiveAndEnabled() || !collider._state) return false;
    if (collider.isTrigger && !filter.triggers) return false;
    if (!filter.layers.Contains(collider.Object().Layer())) return false;
    // The caller's own test comes last, so it sees only colliders that passed the others. A filter
    // without one accepts them all.
    return !filter.accept || filter.accept(collider);
}

std::optional<RaycastHit> PhysicsWorld::CastRay(const Vector3& origin, const Vector3& direction,
                                                float distance, const QueryFilter& filter) const {
    const float length = Reach(distance);
    // A length of 0 is refused too, as such a ray has no direction.
    if (!(length > 0)) return std::nullopt;
    RayCallback callback(filter, origin, direction, length);
    Dynamics().rayTest(ToBullet(origin), ToBullet(origin + direction * length), callback);
    return callback.closest;
}

std::optional<RaycastHit> PhysicsWorld::CastShape(const QueryShape& shape, const Vector3& position,
                                                  const Quaternion& rotation, const Vector3& direction,
                                                  float distance, const QueryFilter& filter) const {
    const float length = Reach(distance);
    // A sweep this short counts as no movement and reports nothing, even when the shape already
    // touches something.
    if (!(length > 1e-6f)) return std::nullopt;
    ProbeShape probeShape(shape);
    SweepCallback callback(filter, direction, length);
    // Both ends have the same rotation, so the shape slides without turning.
    Dynamics().convexSweepTest(probeShape.Get(), ToBullet(position, rotation),
                               ToBullet(position + direction * length, rotation), callback);
    return callback.hit;
}

int PhysicsWorld::CastShapeAll(const QueryShape& shape, const Vector3& position, const Quaternion& rotation,
                               const Vector3& direction, float distance, const QueryFilter& filter,
                               std::span<RaycastHit> hits) const {
    const float length = Reach(distance);
    // An empty `hits` must stop here, because SweepCallback reads an empty span as a request for
    // the single nearest hit.
    if (!(length > 1e-6f) || hits.empty()) return 0;
    ProbeShape probeShape(shape);
    SweepCallback callback(filter, direction, length, hits);
    Dynamics().convexSweepTest(probeShape.Get(), ToBullet(position, rotation),
                               ToBullet(position + direction * length, rotation), callback);
    return callback.count;
}

std::vector<Collider*> PhysicsWorld::Overlap(const QueryShape& shape, const Vector3& position,
                                             const Quaternion& rotation, const QueryFilter& filter) const {
    std::vector<Collider*> colliders;
    // Each collider appears once, as ContactCallback merges its contacts, and in the order that
    // Penetrations sorts them.
    for (const Penetration& contact : Penetrations(shape, position, rotation, filter))
        colliders.push_back(contact.collider);
    return colliders;
}

std::vector<Penetration> PhysicsWorld::Penetrations(const QueryShape& shape, const Vector3& position,
                                                    const Quaternion& rotation,
                                                    const QueryFilter& filter) const {
    std::vector<Penetration> found;
    Penetrations(shape, position, rotation, filter, found);
    return found;
}

void PhysicsWorld::Penetrations(const QueryShape& shape, const Vector3& position, const Quaternion& rotation,
                                const QueryFilter& filter, std::vector<Penetration>& found) const {
    Contacts(Dynamics(), shape, position, rotation, filter, found);
    // Sorting by serial makes the result independent of the order in which Bullet happens to test
    // the objects.
    std::sort(found.begin(), found.end(), [](const Penetration& a, const Penetration& b) {
        return a.collider->_serial < b.collider->_serial;
    });
}
