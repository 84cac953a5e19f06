#pragma once

#include "engine/base/curve.h"
#include "engine/scene/asset.h"
#include "engine/scene/type.h"

/// A number that grows with a level: linearly from a start value, or along a curve. A whole-number
/// table cuts the curve's values toward zero, and its results stop at the ends of the int range.
template <typename T>
class LevelValueConfig : public Asset {
public:
    T startValue = 0;
    T increasePerLevel = 0;  ///< Linear increase, used unless useCurve is set.
    bool useCurve = false;   ///< Set to read the curve instead of the linear increase.
    Curve curve;
    int addLevel = 0;  ///< Added to every level asked for, for trying out later levels.

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Field("startValue", &LevelValueConfig::startValue)
            .Field("increasePerLevel", &LevelValueConfig::increasePerLevel)
            .Field("useCurve", &LevelValueConfig::useCurve)
            .Field("curve", &LevelValueConfig::curve)
            .Field("addLevel", &LevelValueConfig::addLevel);
    }

    T GetValueForLevel(int level) const;
    T GetLinearValueForLevel(int level) const;
    T GetCurveValueForLevel(int level) const;
};

/// Level table of numbers.
class FloatValueConfig : public LevelValueConfig<float> {};

/// Level table of whole numbers.
class IntValueConfig : public LevelValueConfig<int> {};
