#pragma once

#include <vector>

/// One point of a curve: where it is and how steeply it leaves and arrives.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A keyframed curve, smooth between its keys (cubic Hermite) and flat beyond the first and last.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);
    /// Keys at these points, each with the tangents that give a smooth curve through its neighbours.
    static Curve Smooth(const std::vector<std::pair<float, float>>& points);
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

    /// The value at a position; 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;
};
