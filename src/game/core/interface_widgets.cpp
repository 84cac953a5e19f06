/*
 * Fits grid cells to the space they have and counts quick clicks. The expander recalculates when
 * enabled, on its first frame and in any late frame that finds its own rect resized. The click
 * button adds to its count on each click, while OnFrame lets the count lapse after too long a
 * pause; both go through SetClicksMade.
 */
#include "game/core/interface_widgets.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

void GridLayoutCellXZExpander::Describe(Type<GridLayoutCellXZExpander>& type) {
    type.Field("gridLayout", &GridLayoutCellXZExpander::gridLayout)
        .Field("amountPerRow", &GridLayoutCellXZExpander::amountPerRow)
        .Field("changeCellHeightToFitAllInside", &GridLayoutCellXZExpander::changeCellHeightToFitAllInside)
        .Field("rowsCount", &GridLayoutCellXZExpander::rowsCount)
        .Field("keepCellsSquare", &GridLayoutCellXZExpander::keepCellsSquare)
        .Operation("RecalculateGridLayout", &GridLayoutCellXZExpander::RecalculateGridLayout)
        .Operation("Recalculate", &GridLayoutCellXZExpander::RecalculateGridLayout);
}

void GridLayoutCellXZExpander::OnCreate() {
    if (!gridLayout) gridLayout = Object().GetComponent<GridLayoutGroup>();
    // Recording the size now makes OnLateFrame react only to later changes; the first calculations
    // come from OnEnable and OnFirstFrame.
    _lastRectSize = OwnRectSize();
}

void GridLayoutCellXZExpander::OnLateFrame() {
    const Vector2 size = OwnRectSize();
    if (size == _lastRectSize) return;
    _lastRectSize = size;
    RecalculateGridLayout();
}

Vector2 GridLayoutCellXZExpander::OwnRectSize() const {
    const auto* rect = Object().GetComponent<RectTransform>();
    return rect ? rect->GetRect().Size() : Vector2(0);
}

void GridLayoutCellXZExpander::RecalculateGridLayout() {
    if (!gridLayout || amountPerRow <= 0) return;
    const Vector2 cell = gridLayout->cellSize;
    // Both sides serve as the proportions to scale from: a zero width would divide by zero below,
    // and a zero height would stay zero at any scale.
    if (cell.x == 0 || cell.y == 0) return;
    const auto* rect = gridLayout->Object().GetComponent<RectTransform>();
    if (!rect) return;

    const Vector2 area = rect->GetRect().Size();
    const Vector2 spacing = gridLayout->spacing;
    const Padding& padding = gridLayout->padding;
    const auto columns = static_cast<float>(amountPerRow);
    // There is one gap fewer than there are columns. An area 340 wide with padding 10 on both
    // sides, spacing 10 and 3 columns gives (340 - 20 - 20) / 3 = 100.
    const float width = (area.x - (padding.left + padding.right) - spacing.x * (columns - 1)) / columns;
    // Scaling both sides by one factor keeps the proportions: a 50 by 80 cell widened to 100
    // becomes 100 by 160.
    Vector2 size = cell * (width / cell.x);
    if (changeCellHeightToFitAllInside && rowsCount > 0) {
        const auto rows = static_cast<float>(rowsCount);
        size.y = (area.y - (padding.top + padding.bottom) - spacing.y * (rows - 1)) / rows;
        // The smaller side is taken so that the cells fit both ways: width 100 and height 95 give
        // 95 by 95, leaving some width unused.
        if (keepCellsSquare) size = Vector2(std::min(size.x, size.y));
    }
    // A grid too small for its padding and spacing keeps its cells: a size of zero would stop every
    // later recalculation, and a negative one turns the cells inside out.
    if (size.x <= 0 || size.y <= 0) return;
    gridLayout->SetCellSize(size);
}

void GridLayoutExpanderLiveEditorUpdate::Describe(Type<GridLayoutExpanderLiveEditorUpdate>& type) {
    type.Field("gridLayoutCellXZExpander", &GridLayoutExpanderLiveEditorUpdate::gridLayoutCellXZExpander);
}

void GridLayoutExpanderLiveEditorUpdate::OnCreate() { Destroy(*this); }

void MultipleClicksButton::Describe(Type<MultipleClicksButton>& type) {
    // The minimum of 1 matters: with 0 required, the reset to 0 in OnFrame would itself count as
    // reaching the goal and act.
    type.Field("clicksRequired", &MultipleClicksButton::clicksRequired, {.min = 1})
        .Field("maxDelayBetweenClicks", &MultipleClicksButton::maxDelayBetweenClicks, {.min = 0})
        .Field("onAction", &MultipleClicksButton::onAction);
}

void MultipleClicksButton::SetClicksMade(int clicks) {
    _clicksMade = clicks;
    if (_clicksMade < clicksRequired) return;
    // Cleared before the action runs, so a listener that reads or sets the count starts from 0.
    _clicksMade = 0;
    onAction.Invoke();
}

void MultipleClicksButton::OnPointerClick(const PointerEventData&) {
    SetClicksMade(_clicksMade + 1);
    _timeSinceLastClick = 0;
}

void MultipleClicksButton::OnFrame() {
    _timeSinceLastClick += Time::UnscaledDeltaTime();
    // With a delay of 0 this clears the count every frame, so clicks in separate frames never add
    // up.
    if (_timeSinceLastClick >= maxDelayBetweenClicks) SetClicksMade(0);
}
