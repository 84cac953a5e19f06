#pragma once

#include <functional>

#include "engine/base/maths.h"
#include "engine/render/ui_draw_list.h"

class Canvas;
class Graphic;

/// The interface's part of each frame: layout, the pointers' events, and the list of what to draw.
class UserInterface {
public:
    /// Lays out, then turns this frame's pointers into events; the engine calls it as the frame starts.
    static void BeginFrame();
    /// Lays out again and fills the draw list; the engine calls it before drawing.
    static void EndFrame();
    /// What the renderer draws for the interface this frame.
    static const UiDrawList& DrawList();

    /// Places the children of every grid, outer grids first.
    static void UpdateLayout();
    /// The topmost element that takes the pointer at a screen point, or null.
    static Graphic* Raycast(Vector2 screenPoint);
    /// Every graphic that draws, in drawing order, with its canvas.
    static void ForEachGraphic(const std::function<void(Canvas&, Graphic&)>& visit);
};
