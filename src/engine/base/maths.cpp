/*
 * Scalar, angle, rotation and vector helpers that take care of the edges: equal bounds, vectors
 * without length, rounding past a limit. Angles go in and out in degrees and become radians only
 * inside. Euler and ToEuler share one rotation order and must change together. LookRotation and
 * ProjectOnPlane rely on NormalizedOrZero for their directions.
 */
#include "engine/base/maths.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <limits>

namespace Maths {

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast, since casting a double outside the range of int is
    // undefined.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int ToInt(float value) { return ToInt(static_cast<double>(value)); }

float Clamp01(float value) { return value < 0 ? 0.f : (value > 1 ? 1.f : value); }
float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat360(float degrees) {
    float result = std::fmod(degrees, 360.f);
    if (result < 0) result += 360.f;
    // A tiny negative remainder such as -1e-9 plus 360 rounds to 360 in single precision; it
    // becomes 0 to keep that end excluded.
    return result >= 360.f ? 0.f : result;
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 is above 180 and becomes -20.
    float delta = Repeat360(toDegrees - fromDegrees);
    return delta > 180.f ? delta - 360.f : delta;
}

Quaternion Euler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Up) * glm::angleAxis(r.x, Right) * glm::angleAxis(r.z, Forward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    // R = Ry * Rx * Rz; glm stores columns, so R[row][col] is m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element just past 1, where asin would give NaN.
    const float sinX = glm::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sinX), y = 0, z = 0;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 degrees up or down, y and z turn about the same axis and only their
        // combination is known: z stays 0 and y takes it all.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    const Vector3 degrees = glm::degrees(Vector3(x, y, z));
    return {Repeat360(degrees.x), Repeat360(degrees.y), Repeat360(degrees.z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = NormalizedOrZero(forward);
    if (f == Vector3(0)) return glm::identity<Quaternion>();
    Vector3 right = glm::cross(up, f);
    // The cross product vanishes when up is zero or parallel to the view. World up then stands in,
    // or the right axis if the view itself is nearly vertical.
    if (glm::length(right) < Epsilon) right = glm::cross(std::fabs(f.y) < 0.9f ? Up : Right, f);
    right = glm::normalize(right);
    const Vector3 trueUp = glm::cross(f, right);
    return glm::quat_cast(glm::mat3(right, trueUp, f));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.f * std::acos(std::min(dot, 1.f)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle < Epsilon) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}

Vector3 NormalizedOrZero(const Vector3& vector) {
    const float length = glm::length(vector);
    return length < Epsilon ? Vector3(0) : vector / length;
}

Vector2 NormalizedOrZero(const Vector2& vector) {
    const float length = glm::length(vector);
    return length < Epsilon ? Vector2(0) : vector / length;
}

Vector3 ClampLength(const Vector3& vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal) {
    const Vector3 n = NormalizedOrZero(normal);
    return vector - n * glm::dot(vector, n);
}

}  // namespace Maths
