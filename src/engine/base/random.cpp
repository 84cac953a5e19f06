/*
 * Draws from one shared state: values queued with SetNextValues go first, then the generator. Both
 * Range forms draw through Value, so a call uses up one draw, except for an empty integer range,
 * which uses none.
 */
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>

#include "engine/base/process_state.h"

Random::State& Random::Current() {
    static Static<State> state;
    return *state;
}

void Random::Seed(std::uint64_t seed) {
    Current().generator.seed(seed);
    // Seeding also drops the queued values, so queue them after it.
    Current().nextValues.clear();
}

float Random::Value() {
    auto& state = Current();
    if (!state.nextValues.empty()) {
        float value = state.nextValues.front();
        state.nextValues.pop_front();
        return value;
    }
    // 2^24 + 1 equally likely steps from 0 to 1 inclusive: exact in single precision.
    constexpr std::uint64_t steps = (1u << 24) + 1;
    return static_cast<float>(state.generator() % steps) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const double span = static_cast<double>(max) - static_cast<double>(min);
    // From 0 to 3, a draw of 0.5 gives floor(1.5) = 1. A draw of exactly 1 gives 3, which the
    // minimum below brings back to 2.
    const double offset = std::floor(span * static_cast<double>(Value()));
    return static_cast<int>(std::min(static_cast<double>(max) - 1, static_cast<double>(min) + offset));
}

void Random::SetNextValues(std::initializer_list<float> values) {
    auto& next = Current().nextValues;
    next.insert(next.end(), values.begin(), values.end());
}
