#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Linear RGBA with components from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// A half-line from an origin along a unit direction.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

namespace Maths {
inline constexpr float Epsilon = 1e-6f;

/// The one way a float becomes an integer: truncates toward zero, saturates, and turns NaN into 0.
int ToInt(float value);
int ToInt(double value);

float Clamp01(float value);
float Lerp(float from, float to, float t);
float InverseLerp(float from, float to, float value);
float MoveTowards(float current, float target, float maxDelta);
/// The angle in [0, 360).
float Repeat360(float degrees);
/// The shortest signed difference from one angle to another, in (-180, 180].
float DeltaAngle(float fromDegrees, float toDegrees);

inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};

/// Rotation from Euler degrees, applied about z, then x, then y.
Quaternion Euler(const Vector3& degrees);
/// Euler degrees of a rotation, each in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
/// The rotation that looks along `forward` with `up` as near to up as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
/// A rotation that turns `from` toward `to` by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
/// The unit vector, or zero for a vector too short to have a direction.
Vector3 NormalizedOrZero(const Vector3& vector);
Vector2 NormalizedOrZero(const Vector2& vector);
Vector3 ClampLength(const Vector3& vector, float maxLength);
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal);
}  // namespace Maths
