#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class Canvas;

/// An axis-aligned rectangle: its lower-left and upper-right corners.
struct Rect {
    Vector2 min{0};
    Vector2 max{0};

    Vector2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// The point at fractions of the size from the lower left.
    Vector2 At(Vector2 fraction) const { return min + Size() * fraction; }
    Rect Grown(float by) const { return {min - Vector2(by), max + Vector2(by)}; }
    bool operator==(const Rect&) const = default;
};

/// Where an interface element sits inside its parent's rectangle: anchors as fractions of the parent,
/// a pivot as a fraction of itself, and an offset and size in the canvas's units. It sits beside the
/// object's Transform, whose local scale enlarges the element and its children about the pivot.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    /// From the anchors' pivot point to this rectangle's pivot.
    Vector2 position{0};
    /// Added to the span of the anchors: the whole size when both anchors meet.
    Vector2 size{100};

    static void Describe(Type<RectTransform>& type);

    /// The rectangle in its canvas's units, from the canvas's lower-left corner, before any scale.
    Rect GetRect() const;
    float Width() const { return GetRect().Width(); }
    float Height() const { return GetRect().Height(); }
    /// The rectangle as drawn, with the scales of this element and its parents, in canvas units.
    Rect CanvasRect() const;
    /// The rectangle as drawn on the screen in pixels from the lower left (for a canvas in the world: its
    /// canvas rectangle).
    Rect ScreenRect() const;
    /// The rectangle of the parent element, or of the canvas for its top elements.
    Rect ParentRect() const;

    /// Distances of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    /// The outermost canvas above this element (or on it), or null.
    Canvas* GetCanvas() const;
    /// The RectTransform of the parent object, or null.
    RectTransform* ParentRectTransform() const;
    /// Maps a point in canvas units through the scales of this element and its parents.
    Vector2 ApplyScales(Vector2 point) const;
    /// Turns a point as scaled by ApplyScales about the pivots of this element and its parents, by
    /// their local rotations as seen from the front. Rectangles stay upright for layout and the
    /// pointer; only drawing turns.
    Matrix4 Turns() const;
};
