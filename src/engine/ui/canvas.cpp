/*
 * Works out how large a canvas is and how its units map to the output, from one window size shared
 * by all canvases. A screen canvas gets a scale from the window and the reference resolution, and
 * its rectangle is the window divided by that scale. A world canvas keeps a scale of 1 and goes
 * through its object's transform instead.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/process_state.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
Static<Vector2Int> screenSize;

Vector2Int& Screen() {
    Vector2Int& size = *screenSize;
    // Until a usable size is set, the window counts as 1280 by 720, so scales never come from a
    // zero side.
    if (size.x <= 0 || size.y <= 0) size = {1280, 720};
    return size;
}
}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::space)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight, {.min = 0, .max = 1})
        .Field("fitReference", &Canvas::fitReference)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("pixelsPerUnit", &Canvas::pixelsPerUnit, {.min = 0.01});
}

Vector2Int Canvas::ScreenSize() { return Screen(); }

void Canvas::SetScreenSize(Vector2Int size) {
    // A size with a zero or negative side is ignored and the last good one stays.
    if (size.x > 0 && size.y > 0) Screen() = size;
}

float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // Blending in powers of two keeps a window twice as wide and half as tall at the reference scale.
    const float byWidth = std::log2(screen.x / reference.x);
    const float byHeight = std::log2(screen.y / reference.y);
    // With a 1280 by 720 reference, a 2560 by 720 window and match 0.5, the logarithms are 1 and
    // 0, their blend 0.5 and the scale about 1.41.
    return std::exp2(Maths::Lerp(byWidth, byHeight, Maths::Clamp01(match)));
}

float Canvas::ScaleToFit(Vector2 screen, Vector2 reference) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // For the same window and reference this takes the smaller of 2 and 1, so the canvas is 2560
    // by 720 units.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

float Canvas::ScaleFactor() const {
    if (space == Space::World) return 1;
    if (fitReference) return ScaleToFit(Vector2(ScreenSize()), referenceResolution);
    return ScaleFor(Vector2(ScreenSize()), referenceResolution, matchWidthOrHeight);
}

Rect Canvas::GetRect() const {
    if (space == Space::Screen) return {Vector2(0), Vector2(ScreenSize()) / ScaleFactor()};
    const auto* rect = Object().GetComponent<RectTransform>();
    return {Vector2(0), rect ? rect->size : referenceResolution};
}

Matrix4 Canvas::CanvasToOutput() const {
    if (space == Space::Screen) return glm::scale(Matrix4(1), Vector3(ScaleFactor(), ScaleFactor(), 1));
    const auto* rect = Object().GetComponent<RectTransform>();
    const Vector2 pivot = rect ? rect->pivot : Vector2(0.5f);
    const Vector2 origin = GetRect().At(pivot);
    // The translation applies first and puts the pivot at the object's origin, so the object turns
    // and scales about its pivot.
    return GetTransform().LocalToWorld() * glm::translate(Matrix4(1), Vector3(-origin, 0));
}

float Canvas::TextPixelsPerUnit() const { return space == Space::Screen ? ScaleFactor() : pixelsPerUnit; }
