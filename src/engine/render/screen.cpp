#include "engine/render/screen.h"

#include <algorithm>

#include "engine/base/process_state.h"

namespace {
Vector2Int& Current() {
    static Static<Vector2Int> size;
    return *size;
}
}  // namespace

int Screen::Width() { return Size().x; }
int Screen::Height() { return Size().y; }

Vector2Int Screen::Size() {
    const Vector2Int& size = Current();
    // Never zero, so that aspect ratios and divisions by the size stay finite.
    return size.x > 0 && size.y > 0 ? size : Vector2Int(1280, 720);
}

void Screen::SetSize(int width, int height) { Current() = {std::max(width, 1), std::max(height, 1)}; }
