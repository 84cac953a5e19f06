#pragma once

#include <cstdint>
#include <deque>
#include <random>

/// The engine's shared random generator: seeded once, and a test can set the next draws.
class Random {
public:
    static void Seed(std::uint64_t seed);
    /// A uniform float in [0, 1], both ends included.
    static float Value();
    /// A uniform float from min to max, both ends included.
    static float Range(float min, float max);
    /// A uniform integer from min (included) to max (excluded); min when the range is empty.
    static int Range(int min, int max);
    /// The next Value() calls return these, in order, before the generator is drawn again.
    /// Range(float) maps a set value v to min + (max - min) * v; Range(int) to min + floor((max - min) * v).
    static void SetNextValues(std::initializer_list<float> values);

private:
    struct State {
        std::mt19937_64 generator{0x5711'7a7e'5eedULL};
        std::deque<float> nextValues;
    };
    static State& Current();
};
