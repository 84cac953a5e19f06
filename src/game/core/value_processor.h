#pragma once

#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/core/config_assets.h"

/// A component that turns one value into another.
template <typename T>
class ValueProcessor : public Component {
public:
    virtual T ProcessValue(T inputValue) = 0;
};

/// Multiplies what it is given by its multiplier.
class FloatValueMultiplier : public ValueProcessor<float> {
public:
    float multiplier = 1;

    static void Describe(Type<FloatValueMultiplier>& type);

    float ProcessValue(float inputValue) override { return multiplier * inputValue; }
    void SetMultiplier(float newMultiplier) { multiplier = newMultiplier; }
    /// Takes the container's value as it is now; later changes of the container are not followed.
    void SetMultiplier(const FloatContainer& container) { multiplier = container.GetValue(); }
};
