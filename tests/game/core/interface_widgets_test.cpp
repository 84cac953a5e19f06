/*
 * Builds small interface scenes from YAML, runs frames or taps, and reads the outcome back from
 * components found by path. The grid tests look at the cellSize that the expander writes into its
 * GridLayoutGroup. The button tests wire onAction to a Probe and count its entries in the shared
 * journal. Nothing is drawn or compared as a picture; layout numbers, counts and component
 * presence are the evidence.
 */
#include "game/core/interface_widgets.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"
#include "support/probe.h"

namespace {
// The object and the component must both exist, as the two pointers are dereferenced unchecked.
// Tests that expect a component to be absent call GetComponent themselves.
template <typename T>
T& Find(const char* path) {
    return *World::Current().Find(path)->GetComponent<T>();
}

/// A grid 620 wide and 300 high with 10 of padding on each side and 20 of spacing, cells 100 × 50.
std::string Grid(const std::string& expander) {
    // The argument is appended right after the component's key, so it has to be a one-line YAML
    // mapping in braces.
    return R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {referenceResolution: [1280, 720]}}
  children:
    - name: Grid
      components:
        RectTransform: {size: [620, 300]}
        GridLayoutGroup: {cellSize: [100, 50], spacing: [20, 20], padding: {left: 10, right: 10, top: 10, bottom: 10}}
        GridLayoutCellXZExpander: )" +
           expander + "\n";
}

void ExpectCell(Vector2 expected) {
    // The expander has no result of its own to read: it overwrites the group's cellSize, here 100
    // × 50 until then.
    const Vector2 cell = Find<GridLayoutGroup>("Canvas/Grid").cellSize;
    EXPECT_NEAR(cell.x, expected.x, 0.01f);
    EXPECT_NEAR(cell.y, expected.y, 0.01f);
}

// An entry is the probe's label, a dot and the call, so this matches only a probe labelled
// "action".
int Pokes() {
    const auto& journal = Probe::Journal();
    return static_cast<int>(std::count(journal.begin(), journal.end(), "action.Poke"));
}
}  // namespace

TEST(GridLayoutCellXZExpander, FitsTheRowAcrossTheWidthKeepingTheCellsProportions) {
    struct Case {
        std::string expander;
        Vector2 cell;
    };
    // Three cells share 620 - 20 padding - 2 × 20 spacing = 560, so each is 186.67 wide, and the
    // 100:50 proportion makes it 93.33 high. Fitting two rows gives (300 - 20 - 20) / 2 = 130
    // instead, which the square case uses for both sides. Zero rows fall back to the proportional
    // height, and zero per row changes nothing. Forty per row would need 39 × 20 = 780 of spacing
    // in 600.
    const Case cases[] = {
        {"{amountPerRow: 3}", {186.67f, 93.33f}},
        {"{amountPerRow: 3, changeCellHeightToFitAllInside: true, rowsCount: 2}", {186.67f, 130}},
        {"{amountPerRow: 3, changeCellHeightToFitAllInside: true, rowsCount: 2, keepCellsSquare: true}",
         {130, 130}},
        {"{amountPerRow: 3, changeCellHeightToFitAllInside: true, rowsCount: 0}", {186.67f, 93.33f}},
        {"{amountPerRow: 0}", {100, 50}},
        {"{amountPerRow: 40}", {100, 50}},  // narrower than the spacing alone: the cells stay
    };
    for (const Case& test : cases) {
        UiGame ui;
        ui.Build(Grid(test.expander));
        ui.Frame();
        SCOPED_TRACE(test.expander);
        ExpectCell(test.cell);
    }
}

TEST(GridLayoutCellXZExpander, FollowsItsRectangleAndLeavesAZeroCellAlone) {
    UiGame ui;
    ui.Build(Grid("{amountPerRow: 3}"));
    ui.Frame();
    Find<RectTransform>("Canvas/Grid").size = {320, 300};
    // The new width takes effect during a frame: (320 - 20 - 40) / 3 = 86.67, and half of that for
    // the height.
    ui.Frame();
    ExpectCell({86.67f, 43.33f});

    // A zero width has no proportion to keep, since the height would come from 50 / 0. The direct
    // call shows the result without waiting for a frame.
    Find<GridLayoutGroup>("Canvas/Grid").cellSize = {0, 50};
    Find<GridLayoutCellXZExpander>("Canvas/Grid").RecalculateGridLayout();
    ExpectCell({0, 50});
}

TEST(GridLayoutExpanderLiveEditorUpdate, TakesItselfAwayInTheRunningGame) {
    UiGame ui;
    ui.Build(R"(
- name: Grid
  components:
    RectTransform: {}
    GridLayoutGroup: {}
    GridLayoutCellXZExpander: {}
    GridLayoutExpanderLiveEditorUpdate: {gridLayoutCellXZExpander: Grid}
)");
    ui.Frame();
    EXPECT_EQ(World::Current().Find("Grid")->GetComponent<GridLayoutExpanderLiveEditorUpdate>(), nullptr);
    EXPECT_NE(World::Current().Find("Grid")->GetComponent<GridLayoutCellXZExpander>(), nullptr);
}

class MultipleClicksButtonTest : public ::testing::Test {
protected:
    MultipleClicksButtonTest() {
        // The journal is static and outlives a test, so entries from an earlier one would spoil
        // the counts.
        Probe::Journal().clear();
        ui.Build(R"(
- name: Log
  components: {Probe: {label: action}}
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Version
      components:
        RectTransform: {size: [200, 80]}
        Image: {}
        MultipleClicksButton: {clicksRequired: 3, maxDelayBetweenClicks: 0.5, onAction: [{target: Log, call: Probe.Poke}]}
)");
        ui.Frame();
    }
    /// A tap on the button, then frames up to `seconds` after it.
    void ClickThenWait(float seconds) {
        const Vector2 centre = Find<RectTransform>("Canvas/Version").ScreenRect().Center();
        ui.Tap(0, centre);
        // Starting at 2/60 counts two frames as already spent by the tap, so a wait of 0.2 runs
        // about ten more.
        for (float waited = 2.f / 60.f; waited < seconds; waited += 1.f / 60.f) ui.Frame();
    }
    UiGame ui;
};

TEST_F(MultipleClicksButtonTest, ActsOnceForQuickClicksAndForgetsSlowOnes) {
    for (int i = 0; i < 3; ++i) ClickThenWait(0.2f);
    EXPECT_EQ(Pokes(), 1);
    EXPECT_EQ(Find<MultipleClicksButton>("Canvas/Version").ClicksMade(), 0);
    ClickThenWait(0.2f);
    // The 0.6 wait is longer than the 0.5 allowed, so the next tap starts again from one.
    ClickThenWait(0.6f);
    ClickThenWait(0.2f);
    EXPECT_EQ(Pokes(), 1) << "the pause lost the two clicks before it";
    EXPECT_EQ(Find<MultipleClicksButton>("Canvas/Version").ClicksMade(), 1);
}

TEST_F(MultipleClicksButtonTest, CountsInRealTimeSoItWorksOnThePausePanel) {
    // With game time stopped, the 0.6 waits must still break the series. Were the delay measured
    // in game time, none would pass and the third tap would already act.
    Time::SetTimeScale(0);
    for (int i = 0; i < 2; ++i) ClickThenWait(0.6f);
    ClickThenWait(0.2f);
    EXPECT_EQ(Pokes(), 0);
    // The tap before these two was the first of a new series, so they bring it to three.
    for (int i = 0; i < 2; ++i) ClickThenWait(0.2f);
    EXPECT_EQ(Pokes(), 1);
}

TEST_F(MultipleClicksButtonTest, SettingTheCountToTheRequiredOneActs) {
    auto& button = Find<MultipleClicksButton>("Canvas/Version");
    button.SetClicksMade(2);
    EXPECT_EQ(Pokes(), 0);
    // Going past the required 3 acts once, and the surplus is dropped: the count returns to 0
    // instead of keeping 2.
    button.SetClicksMade(5);
    EXPECT_EQ(Pokes(), 1);
    EXPECT_EQ(button.ClicksMade(), 0);
}

TEST(MultipleClicksButton, ContentMustAskForAtLeastOneClick) {
    UiGame ui;
    EXPECT_THROW(ui.Build("- {name: Button, components: {MultipleClicksButton: {clicksRequired: 0}}}\n"),
                 ContentError);
}

TEST(ImagesProvider, KeepsItsParentsImagesAtTheRequestedCount) {
    UiGame ui({1280, 720},
              {{"templates/dot.yaml", "name: Dot\ncomponents: {RectTransform: {}, Image: {}}\n"}});
    // The provider's own object is also the parent of its slots, so ChildCount on Dots counts just
    // the images it made.
    ui.Build(R"(
- name: Dots
  components:
    RectTransform: {}
    ImagesProvider: {slotPrefab: templates/dot.yaml, slotsParent: Dots}
)");
    auto& provider = Find<ImagesProvider>("Dots");
    EXPECT_EQ(provider.RequestSlots(3).size(), 3u);
    EXPECT_EQ(World::Current().Find("Dots")->GetTransform().ChildCount(), 3);
    EXPECT_NE(provider.GetSlots().front().Get(), nullptr);
}
