#pragma once

#include "engine/scene/colored.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// A coloured thing for the tests, standing in for a picture or a text.
class Swatch : public Component, public IColored {
public:
    Color color;

    static void Describe(Type<Swatch>& type) { type.Field("color", &Swatch::color); }
    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
};
