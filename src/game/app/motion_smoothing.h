#pragma once

#include <cmath>

#include "engine/base/maths.h"

namespace MotionSmoothing {
/// How far a value moves toward its target in `seconds` when it closes the gap at `sharpness`, the same
/// at any frame rate.
inline float Factor(float sharpness, float seconds) { return 1.f - std::exp(-sharpness * seconds); }

/// The linear blend from one vector to another, `t` clamped to [0, 1].
inline Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
    return glm::mix(from, to, Maths::Clamp01(t));
}
}  // namespace MotionSmoothing
