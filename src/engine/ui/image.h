#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

/// Shows a sprite (or plain colour) in its rectangle: whole, sliced into nine so that rounded corners keep
/// their size, or filled part of the way as a bar or a dial.
class Image : public Graphic {
public:
    enum class Kind { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    std::shared_ptr<Texture> sprite;
    Kind type = Kind::Simple;
    /// Sliced: the sprite's fixed edges in its pixels, (left, bottom, right, top).
    Vector4 border{0};
    /// Sliced: canvas units per sprite pixel of the edges.
    float borderScale = 1;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Where filling starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
    /// 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// The filled part, from 0 to 1.
    float fillAmount = 1;
    /// Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;

    static void Describe(Type<Image>& type);

    void SetSprite(std::shared_ptr<Texture> picture) { sprite = std::move(picture); }
    void SetFillAmount(float amount) { fillAmount = Maths::Clamp01(amount); }

    void Draw(UiMesh& mesh) override;

private:
    Rect DrawnRect() const;
    void DrawSliced(UiMesh& mesh, const Rect& rect, Color tint);
    void DrawFilled(UiMesh& mesh, const Rect& rect, Color tint);
    void DrawRadial(UiMesh& mesh, const Rect& rect, Color tint, float amount);
};

template <>
struct EnumNames<Image::Kind> {
    static constexpr std::pair<const char*, Image::Kind> values[] = {
        {"Simple", Image::Kind::Simple}, {"Sliced", Image::Kind::Sliced}, {"Filled", Image::Kind::Filled}};
};

template <>
struct EnumNames<Image::FillMethod> {
    static constexpr std::pair<const char*, Image::FillMethod> values[] = {
        {"Horizontal", Image::FillMethod::Horizontal},
        {"Vertical", Image::FillMethod::Vertical},
        {"Radial", Image::FillMethod::Radial}};
};
