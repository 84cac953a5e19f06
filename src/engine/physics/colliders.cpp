/*
 * Turns colliders into Bullet shapes and tests whether a point lies inside them. Enabling a
 * collider adds it to the current PhysicsWorld, disabling it takes it out, and Refresh passes
 * later field changes on. MakeShape and ContainsLocalPoint both get the object's scale and apply
 * it themselves, so a change to the sizing in one needs the same change in the other. The Bullet
 * shapes are made without `center`, while the containment tests of the box, ball and capsule add
 * it, scaled.
 */
#include "engine/physics/colliders.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/bullet_maths.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
// Mirrored axes count by their size: a scale of (1, -3, 2) gives 3.
float LargestAxis(const Vector3& scale) {
    const Vector3 s = glm::abs(scale);
    return std::max({s.x, s.y, s.z});
}

/// A triangle mesh shape that owns its triangles: the holder comes first, so it is built before the
/// shape that reads it.
struct MeshHolder {
    std::vector<btScalar> points;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;

    MeshHolder(std::vector<btScalar> p, std::vector<int> i) : points(std::move(p)), indices(std::move(i)) {
        // Bullet stores raw pointers into `points` and `indices`, so both must be in their final
        // place here and must not be resized afterwards. Counts come from flat arrays, so 12
        // indices are 4 triangles, while the strides are in bytes.
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        mesh.m_numVertices = static_cast<int>(points.size() / 3);
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(points.data());
        mesh.m_vertexStride = 3 * sizeof(btScalar);
        array.addIndexedMesh(mesh, PHY_INTEGER);
    }
};

// Bases are destroyed in reverse order, so the triangles also outlive the Bullet shape that points
// to them. Deleting the shape through a btCollisionShape pointer frees both, as its destructor is
// virtual.
class OwnedMeshShape : private MeshHolder, public btBvhTriangleMeshShape {
public:
    OwnedMeshShape(std::vector<btScalar> points, std::vector<int> indices)
        : MeshHolder(std::move(points), std::move(indices)), btBvhTriangleMeshShape(&array, true) {}
};
}  // namespace

Collider::~Collider() {
    // `_state` is set only while the collider is in the world, so one that has already left is not
    // removed again.
    if (_state) PhysicsWorld::Current().Remove(*this);
}

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The nearest enabled body wins. A disabled one does not end the walk, so a body further up
    // can still carry the collider.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* body = t->Object().GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled())
            return body;
    return nullptr;
}

bool Collider::ContainsPoint(const Vector3& worldPoint) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    // The shape's own space keeps the object's rotation and drops its scale, which the shape applies.
    const Vector3 local = glm::inverse(transform.Rotation()) * (worldPoint - transform.Position());
    // With the object at (10, 0, 0), unrotated and scaled by 2, the world point (11, 0, 0) arrives
    // as (1, 0, 0), not (0.5, 0, 0). The tests must therefore compare it with scaled sizes.
    return ContainsLocalPoint(local, scale);
}

void Collider::Refresh() {
    // Outside the world this does nothing, which lets SetMesh call it whether or not the collider
    // is there.
    if (_state) PhysicsWorld::Current().Refresh(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Inherit<Collider>().Field("size", &BoxCollider::size);
}

btCollisionShape* BoxCollider::MakeShape(const Vector3& scale, bool) const {
    // Bullet takes half extents. The floor keeps a flat box from losing its thickness: size (2, 0,
    // 4) at scale 1 gives (1, 0.001, 2).
    const Vector3 half = glm::max(glm::abs(size * scale) * 0.5f, Vector3(0.001f));
    auto* shape = new btBoxShape(ToBullet(half));
    // The margin sits inside the box; a thin box keeps a margin thinner than itself.
    shape->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

bool BoxCollider::ContainsLocalPoint(const Vector3& point, const Vector3& scale) const {
    const Vector3 offset = glm::abs(point - center * scale);
    const Vector3 half = glm::abs(size * scale) * 0.5f;
    // The comparisons are strict, so a point exactly on a face is outside.
    return offset.x < half.x && offset.y < half.y && offset.z < half.z;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Inherit<Collider>().Field("radius", &SphereCollider::radius, {.min = 0});
}

btCollisionShape* SphereCollider::MakeShape(const Vector3& scale, bool) const {
    // Bullet's ball cannot be stretched, so radius 0.5 at scale (1, 2, 3) becomes 1.5 all round.
    return new btSphereShape(std::max(radius * LargestAxis(scale), 0.001f));
}

bool SphereCollider::ContainsLocalPoint(const Vector3& point, const Vector3& scale) const {
    const float r = radius * LargestAxis(scale);
    return glm::length(point - center * scale) < r;
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Inherit<Collider>()
        .Field("radius", &CapsuleCollider::radius, {.min = 0})
        .Field("height", &CapsuleCollider::height, {.min = 0})
        .Field("direction", &CapsuleCollider::direction, {.min = 0, .max = 2});
}

// Only the two axes across the capsule widen it: radius 0.5 along y at scale (2, 5, 3) gives 1.5,
// and the 5 affects the length alone.
float CapsuleCollider::ScaledRadius(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    // `direction` is a public field, so the clamp keeps it a valid index whatever code has stored
    // there.
    const int axis = std::clamp(direction, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, s[i]);
    return std::max(radius * across, 0.001f);
}

std::pair<Vector3, Vector3> CapsuleCollider::Segment(const Vector3& scale) const {
    const int axis = std::clamp(direction, 0, 2);
    const float r = ScaledRadius(scale);
    // The height includes both caps, so a radius comes off each half: height 2 and radius 0.5
    // leave 0.5, a segment of length 1. A height below the diameter leaves 0, and the capsule
    // becomes a ball.
    const float half = std::max(height * std::fabs(scale[axis]) * 0.5f - r, 0.f);
    Vector3 along(0);
    along[axis] = half;
    const Vector3 middle = center * scale;
    return {middle - along, middle + along};
}

btCollisionShape* CapsuleCollider::MakeShape(const Vector3& scale, bool) const {
    const float r = ScaledRadius(scale);
    const auto [a, b] = Segment(scale);
    // Bullet's capsules take the distance between the cap centres, which is the segment's length,
    // not the full height.
    const float cylinder = glm::length(b - a);
    switch (std::clamp(direction, 0, 2)) {
        case 0: return new btCapsuleShapeX(r, cylinder);
        case 2: return new btCapsuleShapeZ(r, cylinder);
        default: return new btCapsuleShape(r, cylinder);
    }
}

bool CapsuleCollider::ContainsLocalPoint(const Vector3& point, const Vector3& scale) const {
    const auto [a, b] = Segment(scale);
    const Vector3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Finds the nearest point of the segment as a fraction from `a` to `b`. A ball-like capsule
    // has no length to divide by, so it uses `a`.
    const float t = length2 > 0 ? std::clamp(glm::dot(point - a, ab) / length2, 0.f, 1.f) : 0.f;
    return glm::length(point - (a + ab * t)) < ScaledRadius(scale);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Inherit<Collider>()
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles)
        .Field("model", &MeshCollider::model);
}

void MeshCollider::OnCreate() {
    // Triangles set by code win over content, and listed vertices win over a model.
    if (_mesh) return;
    if (!vertices.empty())
        SetMesh(std::make_shared<TriangleMesh>(TriangleMesh{vertices, triangles}));
    else if (model)
        SetMesh(model->Triangles());
}

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    _mesh = std::move(mesh);
    // The check only logs. A faulty mesh is kept, and MakeShape leaves out its bad triangles.
    CheckTriangles();
    Refresh();
}

void MeshCollider::CheckTriangles() const {
    if (!_mesh) return;
    const auto count = static_cast<int>(_mesh->vertices.size());
    const bool whole = _mesh->triangles.size() % 3 == 0;
    const bool inRange = std::all_of(_mesh->triangles.begin(), _mesh->triangles.end(),
                                     [count](int index) { return index >= 0 && index < count; });
    if (!whole || !inRange)
        Log::Error("{}: the triangles must be three vertex indices each, from 0 to {}", Component::Describe(),
                   count - 1);
}

btCollisionShape* MeshCollider::MakeShape(const Vector3& scale, bool convex) const {
    std::vector<btScalar> points;
    std::vector<int> indices;
    if (_mesh) {
        const auto count = static_cast<int>(_mesh->vertices.size());
        for (const Vector3& v : _mesh->vertices)
            for (int i = 0; i < 3; ++i) points.push_back(v[i] * scale[i]);
        // Whole triangles with indices in range only: a faulty one is left out, not read past the end.
        // A mirrored object turns its triangles inside out; they are wound back so their fronts stay out.
        const bool mirrored = scale.x * scale.y * scale.z < 0;
        // An incomplete triple at the end is skipped: with 7 indices, `t` takes 0 and 3 only. In a
        // mirrored object (0, 1, 2) is stored as (0, 2, 1).
        for (std::size_t t = 0; t + 2 < _mesh->triangles.size(); t += 3) {
            const int* tri = &_mesh->triangles[t];
            if (std::all_of(tri, tri + 3, [count](int index) { return index >= 0 && index < count; }))
                indices.insert(indices.end(),
                               {tri[0], mirrored ? tri[2] : tri[1], mirrored ? tri[1] : tri[2]});
        }
    }
    // Covers a missing mesh as well as one with no usable triangle, so the caller gets a valid
    // shape either way.
    if (indices.empty()) return new btEmptyShape();
    if (convex) {
        // The hull copies the points, so the local vector may go. It spans all the vertices, even
        // those that no kept triangle uses.
        auto* hull =
            new btConvexHullShape(points.data(), static_cast<int>(points.size() / 3), 3 * sizeof(btScalar));
        hull->optimizeConvexHull();
        return hull;
    }
    // Bullet's faces point along (b - a) x (c - a); our front faces wind clockwise in a left-handed
    // space, which is the same side, so the rays that skip back faces see them from the front.
    return new OwnedMeshShape(std::move(points), std::move(indices));
}
