#pragma once

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/type.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "game/core/slots_provider.h"

/// Sizes a grid's cells so that a given number fill its width, keeping their proportions, and, if asked,
/// so that a given number of rows fill its height.
class GridLayoutCellXZExpander : public Component {
public:
    Ref<GridLayoutGroup> gridLayout;  ///< By default the grid on the same object.
    int amountPerRow = 3;
    bool changeCellHeightToFitAllInside = false;
    int rowsCount = 0;
    bool keepCellsSquare = false;  ///< With the height fitted: both sides take the smaller one.

    static void Describe(Type<GridLayoutCellXZExpander>& type);

    void RecalculateGridLayout();

private:
    void OnCreate() override;
    void OnEnable() override { RecalculateGridLayout(); }
    void OnFirstFrame() override { RecalculateGridLayout(); }
    void OnLateFrame() override;
    Vector2 OwnRectSize() const;

    Vector2 _lastRectSize{0};
};

/// Keeps an expander up to date while things are laid out by hand; the running game has no use for it,
/// so it takes itself away.
class GridLayoutExpanderLiveEditorUpdate : public Component {
public:
    Ref<GridLayoutCellXZExpander> gridLayoutCellXZExpander;

    static void Describe(Type<GridLayoutExpanderLiveEditorUpdate>& type);

private:
    void OnCreate() override;
};

/// Acts only after several clicks in quick succession, as on a hidden developer switch.
class MultipleClicksButton : public Component, public PointerTarget {
public:
    int clicksRequired = 1;
    float maxDelayBetweenClicks = 0;  ///< Seconds, in real time, so that it works while the game is paused.
    EventList<> onAction;

    static void Describe(Type<MultipleClicksButton>& type);

    int ClicksMade() const { return _clicksMade; }
    /// Reaching the required count acts and starts again from 0.
    void SetClicksMade(int clicks);

    bool TakesPointerEvent(PointerEventType type) const override {
        return type == PointerEventType::PointerClick;
    }
    void OnPointerClick(const PointerEventData& data) override;

private:
    void OnFrame() override;

    int _clicksMade = 0;
    float _timeSinceLastClick = 0;
};

/// Keeps a parent's list of interface images at a requested count.
class ImagesProvider : public SlotsProvider<Image> {};
