#pragma once

#include "engine/base/maths.h"

/// Something drawn in one colour that fades, flashes and other code may change: a picture or a text.
class IColored {
public:
    virtual ~IColored() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};
