/*
 * Compares rectangles with a tolerance, so rounding in a layout does not decide a test.
 */
#include "support/screen_rects.h"

namespace {
constexpr float Slack = 0.5f;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
           inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack;
}

bool Overlap(const Rect& a, const Rect& b) {
    // With a ending at x = 10, b starting at 9.5 does not overlap, at 9.4 it does.
    return a.min.x < b.max.x - Slack && b.min.x < a.max.x - Slack && a.min.y < b.max.y - Slack &&
           b.min.y < a.max.y - Slack;
}
