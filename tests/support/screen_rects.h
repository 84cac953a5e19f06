#pragma once

#include "engine/ui/rect_transform.h"

/// Whether one rectangle of the screen lies within another, give or take half a pixel.
bool Inside(const Rect& inner, const Rect& outer);
/// Whether two rectangles of the screen share more than an edge.
bool Overlap(const Rect& a, const Rect& b);
