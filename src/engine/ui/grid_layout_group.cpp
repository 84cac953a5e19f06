/*
 * Works out how many columns and rows a group of children needs and writes anchors, size and
 * position into each child's RectTransform. ApplyLayout gathers the active children that have one,
 * asks GridSize for the grid, aligns the block of cells inside the padding and then places the
 * cells one by one. Rows are counted down from the top while rectangles are measured up from the
 * bottom, so the vertical coordinate is flipped at the end.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
// Rounds up, so that a partly filled last row or column still counts: 7 children by 3 gives (7 +
// 2) / 3 = 3.
int CeilDivide(int count, int by) { return by <= 0 ? 0 : (count + by - 1) / by; }

/// How many cells of a size fit into a length with spacing between them; at least one.
int Fitting(float length, float cell, float spacing) {
    // Keeps the division below away from a zero or negative step, such as a zero cell size without
    // spacing.
    if (cell + spacing <= 0) return 1;
    // A row of n cells has n - 1 gaps, so one spacing is added to the length first: 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit from losing a
    // cell to rounding.
    return std::max(1, Maths::ToInt(std::floor((length + spacing + 0.001f) / (cell + spacing))));
}

// Gives the share of the free space that goes before the cells: 0, 0.5 or 1. Index 5 gives 5 % 3 =
// 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float AlignShare(TextAlignment alignment, int axis) {
    // The alignments run in rows of three: top, middle, bottom; each from left to right.
    const int index = static_cast<int>(alignment);
    const int step = axis == 0 ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}
}  // namespace

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("padding", &GridLayoutGroup::padding)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount, {.min = 1});
}

Vector2Int GridLayoutGroup::GridSize(int childCount) const {
    const auto* own = Object().GetComponent<RectTransform>();
    const Vector2 inner = (own ? own->GetRect().Size() : Vector2(0)) -
                          Vector2(padding.left + padding.right, padding.top + padding.bottom);
    int columns = 1;
    int rows = 1;
    // An empty group counts as one child, so neither result falls below 1.
    const int count = std::max(childCount, 1);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = std::max(1, constraintCount);
            rows = CeilDivide(count, columns);
            break;
        case Constraint::FixedRowCount:
            rows = std::max(1, constraintCount);
            columns = CeilDivide(count, rows);
            break;
        case Constraint::Flexible:
            // The axis that fills first takes as many cells as fit; the other grows with the child
            // count, even past the rectangle.
            if (startAxis == Axis::Horizontal) {
                columns = Fitting(inner.x, cellSize.x, spacing.x);
                rows = CeilDivide(count, columns);
            } else {
                rows = Fitting(inner.y, cellSize.y, spacing.y);
                columns = CeilDivide(count, rows);
            }
            break;
    }
    return {columns, rows};
}

void GridLayoutGroup::ApplyLayout() {
    auto* own = Object().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*>& children = _children;
    children.clear();
    for (Transform* child : GetTransform().Children())
        if (child->Object().ActiveSelf())
            if (auto* rect = child->Object().GetComponent<RectTransform>()) children.push_back(rect);
    if (children.empty()) return;

    const int count = static_cast<int>(children.size());
    // Both numbers are at least 1, which the divisions and remainders in the loop below rely on.
    const Vector2Int grid = GridSize(count);
    // When a row or column is not filled, the cells in use still line up by the alignment.
    const int usedColumns = startAxis == Axis::Horizontal ? std::min(grid.x, count) : grid.x;
    const int usedRows = startAxis == Axis::Vertical ? std::min(grid.y, count) : grid.y;
    const Vector2 used{
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y};
    const Vector2 size = own->GetRect().Size();
    const Vector2 inner = size - Vector2(padding.left + padding.right, padding.top + padding.bottom);
    // The free space is negative when the cells outgrow the rectangle; a centred block then sticks
    // out equally on both sides.
    const float startX = padding.left + (inner.x - used.x) * AlignShare(childAlignment, 0);
    const float startFromTop = padding.top + (inner.y - used.y) * AlignShare(childAlignment, 1);

    const bool fromRight = startCorner == Corner::TopRight || startCorner == Corner::BottomRight;
    const bool fromBottom = startCorner == Corner::BottomLeft || startCorner == Corner::BottomRight;
    for (int i = 0; i < count; ++i) {
        int column = startAxis == Axis::Horizontal ? i % grid.x : i / grid.y;
        int row = startAxis == Axis::Horizontal ? i / grid.x : i % grid.y;
        // Mirrors within the columns in use, so of three columns 0, 1, 2 become 2, 1, 0 and the
        // block stays where the alignment put it.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        const float x = startX + static_cast<float>(column) * (cellSize.x + spacing.x);
        const float top = startFromTop + static_cast<float>(row) * (cellSize.y + spacing.y);
        // In a rectangle 300 high, a cell of 100 whose top is 110 down starts at 300 - 110 - 100 =
        // 90 above the bottom edge.
        const Vector2 cellMin{x, size.y - top - cellSize.y};

        RectTransform& child = *children[static_cast<std::size_t>(i)];
        // With both anchors on the parent's lower left corner nothing stretches, so size is the
        // cell itself and position is the pivot's distance from that corner. Adding the pivot's
        // share of the cell puts its lower left corner on cellMin for any pivot.
        child.anchorMin = child.anchorMax = Vector2(0);
        child.size = cellSize;
        child.position = cellMin + cellSize * child.pivot;
    }
}
