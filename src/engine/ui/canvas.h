#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"

/// The root of an interface: on the screen, where its units scale with the window against a reference
/// resolution, or placed in the world, where its units go through the object's transform.
class Canvas : public Component {
public:
    enum class Space { Screen, World };

    Space space = Space::Screen;
    /// The window size the layout is made for, in canvas units.
    Vector2 referenceResolution{1280, 720};
    /// 0 follows the window's width, 1 its height, and values between blend the two.
    float matchWidthOrHeight = 0.5f;
    /// Instead of the blend: the whole reference rectangle stays on the screen at any shape of window,
    /// scaled by the tighter side, and the other side gets the room to spare.
    bool fitReference = false;
    /// Canvases draw in this order, lowest first; the last drawn takes the pointer first.
    int sortingOrder = 0;
    /// For a canvas in the world: pixels of text per canvas unit, for glyphs sharp enough up close.
    float pixelsPerUnit = 2;

    static void Describe(Type<Canvas>& type);

    /// Screen pixels per canvas unit (1 in the world).
    float ScaleFactor() const;
    /// The canvas's own rectangle: the whole window on the screen, its RectTransform's size in the world.
    Rect GetRect() const;
    /// From canvas units to what the draw list holds: screen pixels, or world units.
    Matrix4 CanvasToOutput() const;
    /// Pixels of text per canvas unit.
    float TextPixelsPerUnit() const;

    /// The window's size in pixels, as the window reports it.
    static Vector2Int ScreenSize();
    static void SetScreenSize(Vector2Int size);
    /// Screen pixels per unit of a layout made for `reference`, blending width and height by `match`.
    static float ScaleFor(Vector2 screen, Vector2 reference, float match);
    /// Screen pixels per unit of a layout made for `reference` that must fit the screen whole.
    static float ScaleToFit(Vector2 screen, Vector2 reference);
};

template <>
struct EnumNames<Canvas::Space> {
    static constexpr std::pair<const char*, Canvas::Space> values[] = {{"Screen", Canvas::Space::Screen},
                                                                       {"World", Canvas::Space::World}};
};
