#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

/// Space kept free inside a rectangle's edges, in canvas units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static void Describe(Type<Padding>& type);
};

/// Places its active children in sibling order into a grid of equal cells.
class GridLayoutGroup : public Component {
public:
    enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100};
    Vector2 spacing{0};
    Padding padding;
    /// Where the first child goes.
    Corner startCorner = Corner::TopLeft;
    /// Whether a row (horizontal) or a column fills first.
    Axis startAxis = Axis::Horizontal;
    /// Where the cells as a whole sit when they do not fill the rectangle.
    TextAlignment childAlignment = TextAlignment::TopLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    static void Describe(Type<GridLayoutGroup>& type);

    void SetCellSize(Vector2 size) { cellSize = size; }
    /// Places the children now; the interface also does so every frame.
    void ApplyLayout();
    /// Columns and rows for this many children.
    Vector2Int GridSize(int childCount) const;

private:
    std::vector<RectTransform*> _children;  // kept between layouts, so that a layout allocates nothing
};

template <>
struct EnumNames<GridLayoutGroup::Corner> {
    static constexpr std::pair<const char*, GridLayoutGroup::Corner> values[] = {
        {"TopLeft", GridLayoutGroup::Corner::TopLeft},
        {"TopRight", GridLayoutGroup::Corner::TopRight},
        {"BottomLeft", GridLayoutGroup::Corner::BottomLeft},
        {"BottomRight", GridLayoutGroup::Corner::BottomRight}};
};

template <>
struct EnumNames<GridLayoutGroup::Axis> {
    static constexpr std::pair<const char*, GridLayoutGroup::Axis> values[] = {
        {"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}};
};

template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr std::pair<const char*, GridLayoutGroup::Constraint> values[] = {
        {"Flexible", GridLayoutGroup::Constraint::Flexible},
        {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
        {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}};
};
