#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/layer_mask.h"

class Collider;
class Component;
class Rigidbody;

/// Whether every number is a number; a value that is not is refused with a warning naming `what` of
/// `owner`, so that one bad value cannot carry the physics off.
bool IsFinite(const Vector3& value, const Component& owner, const char* what);
bool IsFinite(const Vector4& value, const Component& owner, const char* what);

/// Whether a query meets trigger colliders.
enum class QueryTriggers { Collide, Ignore };

/// Where a ray or a swept shape met a collider.
struct RaycastHit {
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;

    Rigidbody* AttachedRigidbody() const;
};

/// Questions to the scene's colliders. They hit triggers unless told not to; a ray does not meet a
/// collider that it starts inside. A direction need not be of unit length.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = Infinity, LayerMask layers = {},
                                             QueryTriggers triggers = QueryTriggers::Collide);
    /// The colliders that touch or overlap the ball, in the order they entered the world.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask layers = {},
                                                QueryTriggers triggers = QueryTriggers::Collide);

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    /// Takes in transforms that code moved since the last physics step, so that queries see them now.
    static void CatchUpWithTransforms();
};
