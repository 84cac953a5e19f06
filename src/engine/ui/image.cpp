/*
 * Turns a sprite and a rectangle into textured quads and triangles for a UiMesh. Draw settles the
 * rectangle and tint once, then hands them to the code for the chosen kind: one quad, a grid of
 * nine, a cropped bar or a fan of triangles. Each path computes positions and texture coordinates
 * side by side, and both must be cut at matching places or the picture would shift or stretch.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
const Rect WholeTexture{{0, 0}, {1, 1}};

/// The point where a ray from the centre of the square [-1, 1]² at this angle leaves it.
Vector2 OnSquare(float radians) {
    // The larger component becomes exactly 1 or -1, so 45 degrees gives the corner (1, 1). Sine
    // and cosine are never both zero, so the divisor is not zero either.
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// Splits a length into a fixed start, a stretching middle and a fixed end, shrinking both ends alike
/// when the length is too short for them.
void Slice(float from, float to, float start, float end, float (&out)[4]) {
    const float length = to - from;
    const float fixed = start + end;
    // From 0 to 30 with ends of 20 and 40, the shrink is 30 / 60 = 0.5 and the cuts are 0, 10, 10,
    // 30: the middle vanishes and the ends meet without overlapping.
    const float shrink = fixed > length && fixed > 0 ? length / fixed : 1.f;
    out[0] = from;
    out[1] = from + start * shrink;
    out[2] = to - end * shrink;
    out[3] = to;
}
}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Inherit<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("border", &Image::border)
        .Field("borderScale", &Image::borderScale, {.min = 0})
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin, {.min = 0, .max = 3})
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount, {.min = 0, .max = 1})
        .Field("preserveAspect", &Image::preserveAspect)
        .Operation("SetFillAmount", &Image::SetFillAmount);
}

Rect Image::DrawnRect() const {
    Rect rect = GetRectTransform()->CanvasRect();
    if (!preserveAspect || !sprite || sprite->Width() <= 0 || sprite->Height() <= 0) return rect;
    const float aspect = static_cast<float>(sprite->Width()) / static_cast<float>(sprite->Height());
    Vector2 size = rect.Size();
    // Shrinks the side that is too long and never enlarges: a square sprite in 200 × 100 has 2 >
    // 1, so the width drops to 100, centred.
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    const Vector2 center = rect.Center();
    return {center - size * 0.5f, center + size * 0.5f};
}

void Image::Draw(UiMesh& mesh) {
    // DrawnRect uses the RectTransform without a check, so this test has to come first.
    if (!GetRectTransform()) return;
    const Rect rect = DrawnRect();
    const Color tint = DrawColor();
    if (tint.a <= 0) return;
    switch (type) {
        case Kind::Simple: mesh.Quad(sprite, rect, WholeTexture, tint); break;
        case Kind::Sliced: DrawSliced(mesh, rect, tint); break;
        case Kind::Filled: DrawFilled(mesh, rect, tint); break;
    }
}

void Image::DrawSliced(UiMesh& mesh, const Rect& rect, Color tint) {
    const Vector2 pixels = sprite ? Vector2(sprite->Width(), sprite->Height()) : Vector2(0);
    // Border pixels are divided by the sprite's size below, so without a sprite or with an empty
    // one a single plain quad is drawn.
    if (pixels.x <= 0 || pixels.y <= 0) {
        mesh.Quad(sprite, rect, WholeTexture, tint);
        return;
    }
    float xs[4];
    float ys[4];
    Slice(rect.min.x, rect.max.x, border.x * borderScale, border.z * borderScale, xs);
    Slice(rect.min.y, rect.max.y, border.y * borderScale, border.w * borderScale, ys);
    // Only the positions take borderScale; the texture cuts stay in sprite pixels. A left border
    // of 16 in a sprite 64 wide cuts at 0.25 and, with a scale of 0.5, is drawn 8 units wide.
    const float us[4] = {0, border.x / pixels.x, 1 - border.z / pixels.x, 1};
    const float vs[4] = {0, border.y / pixels.y, 1 - border.w / pixels.y, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            mesh.Quad(sprite, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                      {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, tint);
        }
}

void Image::DrawFilled(UiMesh& mesh, const Rect& rect, Color tint) {
    // The field is public and can be set without SetFillAmount, so it is clamped again here.
    const float amount = Maths::Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial) {
        DrawRadial(mesh, rect, tint, amount);
        return;
    }
    Rect part = rect;
    Rect uv = WholeTexture;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Rectangle and texture are cut by the same share, so the picture is uncovered rather than
    // squeezed: 0.25 of a width of 200 shows 50 units and a quarter of the sprite.
    const float length = rect.Size()[axis] * amount;
    if (fillOrigin == 0) {
        part.max[axis] = rect.min[axis] + length;
        uv.max[axis] = amount;
    } else {
        part.min[axis] = rect.max[axis] - length;
        uv.min[axis] = 1 - amount;
    }
    mesh.Quad(sprite, part, uv, tint);
}

void Image::DrawRadial(UiMesh& mesh, const Rect& rect, Color tint, float amount) {
    constexpr float Quarter = 1.5707963f;
    // Indexed by fillOrigin: bottom, right, top, left, as angles counted counter-clockwise from
    // the right.
    const float startAngles[4] = {-Quarter, 0, Quarter, 2 * Quarter};
    const float start = startAngles[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.f : 1.f;
    const float sweep = amount * 4 * Quarter;

    // The filled outline: the start, every corner of the square passed on the way, and the end.
    std::vector<float> steps{0};
    for (int corner = 0; corner < 4; ++corner) {
        const float cornerAngle = Quarter * 0.5f + Quarter * static_cast<float>(corner);
        // Distance from the start to this corner in the direction of filling, brought into one
        // turn. The difference can reach -405 degrees, so two whole turns are added to keep fmod's
        // result from being negative.
        float along = std::fmod((cornerAngle - start) * direction + 8 * Quarter, 4 * Quarter);
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    // Corners are found in a fixed order, not in that of the sweep. From the top, clockwise, with
    // an amount of 0.25, the steps are 0, 45 and 90 degrees: two triangles that meet at the upper
    // right corner.
    std::sort(steps.begin(), steps.end());

    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    auto place = [&](Vector2 onSquare) { return center + onSquare * half; };
    // Maps the square [-1, 1] onto the texture's [0, 1], matching what place does for the
    // rectangle.
    auto texel = [](Vector2 onSquare) { return Vector2(0.5f) + onSquare * 0.5f; };
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const Vector2 a = OnSquare(start + direction * steps[i]);
        const Vector2 b = OnSquare(start + direction * steps[i + 1]);
        mesh.Triangle(sprite, {center, place(a), place(b)}, {Vector2(0.5f), texel(a), texel(b)}, tint);
    }
}
