/*
 * Computes where an interface rectangle lies from its anchors, pivot, position and size, relative
 * to its parent. GetRect gives the plain layout by asking each parent in turn up to the outermost
 * canvas or the screen. CanvasRect adds the scales on the way up, and ScreenRect the canvas's
 * scale factor; rotation is left out of both and comes separately from Turns. Nothing is cached,
 * so results follow changes at once but each call walks the parents again.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace {
/// Places a rectangle so that its corners land where asked, keeping its anchors and pivot.
void PlaceCorners(RectTransform& rect, Rect parent, Vector2 min, Vector2 max) {
    const Vector2 a0 = parent.At(rect.anchorMin);
    const Vector2 a1 = parent.At(rect.anchorMax);
    // The reverse of GetRect's sums: with anchors at 50 and 150 and a pivot of 0.5, corners at 50
    // and 170 give size 120 - 100 = 20 and position 110 - 100 = 10.
    rect.size = (max - min) - (a1 - a0);
    const Vector2 pivotPoint = min + (max - min) * rect.pivot;
    rect.position = pivotPoint - (a0 + (a1 - a0) * rect.pivot);
}

bool IsIdentity(Vector2 scale) { return scale.x == 1 && scale.y == 1; }

/// A rotation about a point in the plane of the screen: where it takes the x and y axes, seen from the
/// front.
Matrix4 TurnAbout(Vector2 point, const Quaternion& rotation) {
    Matrix4 turn(1);
    // Depth is dropped, so a tilt shows as narrowing: 60 degrees about the vertical axis halves
    // the width.
    turn[0] = Vector4(Vector2(rotation * Maths::Right), 0, 0);
    turn[1] = Vector4(Vector2(rotation * Maths::Up), 0, 0);
    // Applied from right to left: the point moves to the origin, the turn happens there, and the
    // point moves back.
    return glm::translate(Matrix4(1), Vector3(point, 0)) * turn *
           glm::translate(Matrix4(1), Vector3(-point, 0));
}
}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("position", &RectTransform::position)
        .Field("size", &RectTransform::size);
}

RectTransform* RectTransform::ParentRectTransform() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->Object().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* outermost = nullptr;
    // The walk goes on to the root instead of stopping at the first canvas, so a nested canvas
    // yields to the outer one.
    for (Transform* node = &GetTransform(); node; node = node->Parent())
        if (auto* canvas = node->Object().GetComponent<Canvas>()) outermost = canvas;
    return outermost;
}

Rect RectTransform::ParentRect() const {
    if (RectTransform* parent = ParentRectTransform()) return parent->GetRect();
    const Vector2Int screen = Canvas::ScreenSize();
    return {Vector2(0), Vector2(screen)};
}

Rect RectTransform::GetRect() const {
    // Only the outermost canvas sets its own rectangle; a nested one is laid out by its anchors
    // like any other element.
    if (Canvas* canvas = Object().GetComponent<Canvas>(); canvas && canvas == GetCanvas())
        return canvas->GetRect();
    const Rect parent = ParentRect();
    const Vector2 a0 = parent.At(anchorMin);
    const Vector2 a1 = parent.At(anchorMax);
    // Size is added to the span between the anchors, so with equal anchors it is the whole extent,
    // and with anchors apart a negative size leaves a margin.
    const Vector2 extent = (a1 - a0) + size;
    const Vector2 min = a0 + (a1 - a0) * pivot + position - extent * pivot;
    return {min, min + extent};
}

Vector2 RectTransform::ApplyScales(Vector2 point) const {
    Canvas* canvas = GetCanvas();
    for (const RectTransform* node = this; node; node = node->ParentRectTransform()) {
        if (canvas && &node->Object() == &canvas->Object()) break;  // the canvas's own scale is its space's
        const Vector3 scale = node->GetTransform().LocalScale();
        if (IsIdentity({scale.x, scale.y})) continue;
        // Works outward from this element, scaling about each pivot in the unscaled layout: with
        // the pivot at 100 and a scale of 2, a point at 130 moves to 160.
        const Vector2 pivotPoint = node->GetRect().At(node->pivot);
        point = pivotPoint + (point - pivotPoint) * Vector2(scale.x, scale.y);
    }
    return point;
}

Matrix4 RectTransform::Turns() const {
    Matrix4 turns(1);
    Canvas* canvas = GetCanvas();
    for (const RectTransform* node = this; node; node = node->ParentRectTransform()) {
        if (canvas && &node->Object() == &canvas->Object()) break;  // the canvas's own turn is its space's
        const Quaternion rotation = node->GetTransform().LocalRotation();
        if (rotation == glm::identity<Quaternion>()) continue;
        // Multiplying on the left makes a parent's turn act after the child's. The pivot is scaled
        // first because the turns apply to points that already carry the scales.
        turns = TurnAbout(node->ApplyScales(node->GetRect().At(node->pivot)), rotation) * turns;
    }
    return turns;
}

Rect RectTransform::CanvasRect() const {
    const Rect rect = GetRect();
    const Vector2 a = ApplyScales(rect.min);
    const Vector2 b = ApplyScales(rect.max);
    // A negative scale swaps the corners, so they are sorted again to keep min below max.
    return {glm::min(a, b), glm::max(a, b)};
}

Rect RectTransform::ScreenRect() const {
    const Rect rect = CanvasRect();
    Canvas* canvas = GetCanvas();
    // For a world canvas, or without a canvas, the result stays in the units of CanvasRect.
    if (!canvas || canvas->space == Canvas::Space::World) return rect;
    const float scale = canvas->ScaleFactor();
    return {rect.min * scale, rect.max * scale};
}

Vector2 RectTransform::OffsetMin() const { return GetRect().min - ParentRect().At(anchorMin); }

Vector2 RectTransform::OffsetMax() const { return GetRect().max - ParentRect().At(anchorMax); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Rect parent = ParentRect();
    // The opposite corner is read before PlaceCorners changes size and position, so only the lower
    // left corner moves.
    PlaceCorners(*this, parent, parent.At(anchorMin) + offset, GetRect().max);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Rect parent = ParentRect();
    PlaceCorners(*this, parent, GetRect().min, parent.At(anchorMax) + offset);
}
