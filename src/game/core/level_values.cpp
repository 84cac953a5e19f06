/*
 * Computes level values for the number and whole-number tables. GetValueForLevel shifts the level
 * by addLevel and then picks the curve or the linear form; calling either form directly skips that
 * shift.
 */
#include "game/core/level_values.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/maths.h"

namespace {
int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

template <typename T>
T LevelValueConfig<T>::GetValueForLevel(int level) const {
    // The sum is made in 64 bits, so the highest int level plus an addLevel of 1 stays at the
    // highest int and does not overflow.
    const int shifted = Saturate(std::int64_t{level} + addLevel);
    return useCurve ? GetCurveValueForLevel(shifted) : GetLinearValueForLevel(shifted);
}

template <>
float LevelValueConfig<float>::GetLinearValueForLevel(int level) const {
    return startValue + increasePerLevel * static_cast<float>(level);
}

template <>
float LevelValueConfig<float>::GetCurveValueForLevel(int level) const {
    return startValue + curve.Evaluate(static_cast<float>(level));
}

template <>
int LevelValueConfig<int>::GetLinearValueForLevel(int level) const {
    // Start 10 with increase 5 gives 25 at level 3. The product of two ints fits in 64 bits, so
    // only the final result needs limiting.
    return Saturate(startValue + std::int64_t{increasePerLevel} * level);
}

template <>
int LevelValueConfig<int>::GetCurveValueForLevel(int level) const {
    return Saturate(startValue + std::int64_t{Maths::ToInt(curve.Evaluate(static_cast<float>(level)))});
}

// The member bodies live in this source file, so other files can link only against the forms
// instantiated here. Another number type needs its own two specializations above and a line here.
template class LevelValueConfig<float>;
template class LevelValueConfig<int>;
