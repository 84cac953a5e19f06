#pragma once

#include "engine/base/maths.h"

/// The size of the picture in pixels: the window's drawable area, or the size asked for when there is none.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2Int Size();
    /// Set by the runtime at start and whenever the window changes size.
    static void SetSize(int width, int height);
};
