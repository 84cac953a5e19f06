#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/maths.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/triangle_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class btCollisionShape;
class Rigidbody;
class CharacterMotor;

/// The solid or trigger shape of a scene object. Its layer is the object's; it collides while it is
/// enabled on an active object. Moving its object moves it; a body or a motor moves it otherwise.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center{0};  ///< The shape's centre in the object's own space.

    ~Collider() override;
    static void Describe(Type<Collider>& type);

    /// The body that moves this collider: its object's or the nearest ancestor's, while enabled.
    Rigidbody* AttachedRigidbody() const;
    /// The motor whose capsule this is, if any.
    CharacterMotor* Motor() const { return _motor; }
    /// Whether a point in the world lies inside the shape; never for a mesh, which has no inside.
    bool ContainsPoint(const Vector3& worldPoint) const;
    /// Applies field changes made at run time (size, radius, centre, trigger flag).
    void Refresh();

    /// A shape of Bullet's for this collider at this scale, owned by the caller. With `convex`, a shape
    /// that a moving body can carry (a mesh becomes its hull).
    virtual btCollisionShape* MakeShape(const Vector3& scale, bool convex) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Whether a point in the object's own space, with the given scale, lies inside the shape.
    virtual bool ContainsLocalPoint(const Vector3& point, const Vector3& scale) const = 0;

private:
    friend class PhysicsWorld;
    friend class CharacterMotor;

    std::unique_ptr<ColliderState, PhysicsStateDeleter> _state;  // present while it is in the world
    CharacterMotor* _motor = nullptr;
    std::uint64_t _serial = 0;  // told apart from later colliders at the same address
};

/// A box of `size`, centred on `center`.
class BoxCollider final : public Collider {
public:
    Vector3 size{1};

    static void Describe(Type<BoxCollider>& type);
    btCollisionShape* MakeShape(const Vector3& scale, bool convex) const override;

protected:
    bool ContainsLocalPoint(const Vector3& point, const Vector3& scale) const override;
};

/// A ball; a scaled object scales it by its largest axis.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    static void Describe(Type<SphereCollider>& type);
    btCollisionShape* MakeShape(const Vector3& scale, bool convex) const override;

protected:
    bool ContainsLocalPoint(const Vector3& point, const Vector3& scale) const override;
};

/// A capsule `height` long from end to end, along the object's x, y or z axis (`direction` 0, 1 or 2).
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;

    static void Describe(Type<CapsuleCollider>& type);
    btCollisionShape* MakeShape(const Vector3& scale, bool convex) const override;
    /// The ends of the segment that the capsule surrounds, in the object's own space.
    std::pair<Vector3, Vector3> Segment(const Vector3& scale) const;
    float ScaledRadius(const Vector3& scale) const;

protected:
    bool ContainsLocalPoint(const Vector3& point, const Vector3& scale) const override;
};

/// A shape of triangles. Rays hit only their front faces. On a moving, non-kinematic body it acts as
/// the hull of its points. Content gives the triangles (`vertices`, `triangles`) or names a model to
/// take them from (`model`); code gives them through SetMesh.
class MeshCollider final : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::shared_ptr<TriangleSource> model;

    static void Describe(Type<MeshCollider>& type);
    /// Takes the triangles of a model or of code; a collider in the world takes them at once.
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);
    btCollisionShape* MakeShape(const Vector3& scale, bool convex) const override;

protected:
    bool ContainsLocalPoint(const Vector3&, const Vector3&) const override { return false; }
    void OnCreate() override;

private:
    void CheckTriangles() const;
    std::shared_ptr<const TriangleMesh> _mesh;
};
