/*
 * Evaluates a curve through keyframes with cubic Hermite pieces. Every way of building one ends in
 * the constructor, which sorts the keys by time, and Evaluate relies on that order for its search.
 */
#include "engine/base/curve.h"

#include <algorithm>

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Each tangent is the slope between a key's neighbours, with the key itself standing in at the
// ends. Points (0,0), (1,2), (3,3) get slopes 2, 1 and 0.5. Sorting comes first because neighbours
// are taken by index.
Curve Curve::Smooth(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> keys;
    keys.reserve(points.size());
    for (const auto& [time, value] : points) keys.push_back({time, value});
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Keyframe& before = keys[i == 0 ? i : i - 1];
        const Keyframe& after = keys[i + 1 == keys.size() ? i : i + 1];
        const float span = after.time - before.time;
        const float slope = span > 0 ? (after.value - before.value) / span : 0.f;
        keys[i].inTangent = keys[i].outTangent = slope;
    }
    return Curve(std::move(keys));
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = toTime != fromTime ? (toValue - fromValue) / (toTime - fromTime) : 0.f;
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The two checks above leave time strictly inside the range, so next is neither the first key
    // nor the end.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    // Tangents are per unit of time, so span scales them to the 0 to 1 interval.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outTangent +
           (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * span * b.inTangent;
}
