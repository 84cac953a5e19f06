/*
 * Checks where rectangles end up after anchors, offsets, canvas scaling, transforms and grid
 * layout have been applied. Scenes are built from YAML at a chosen screen size, and the results
 * are read either from the rectangles themselves or, for the world canvas, from the drawn
 * vertices. Three measures must be kept apart: GetRect gives layout units without the transform's
 * scale, CanvasRect includes that scale, and ScreenRect is in screen pixels after the canvas
 * scale. All have y pointing up from the lower left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/user_interface.h"
#include "ui_fixture.h"

namespace {
// In the 1280 × 720 reference, Corner hangs 20 units in from the upper right. Bar stretches with
// the width, and its size of -40 means 40 less than its anchors span: x 20 to 1260, y 10 to 130.
// Middle sits at Bar's centre. Tests below use these numbers, so changing the scene changes their
// expectations.
const char* const Hud = R"(
- name: Canvas
  components:
    RectTransform: {}
    Canvas: {referenceResolution: [1280, 720], matchWidthOrHeight: 0.5}
  children:
    - name: Corner
      components:
        RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], position: [-20, -20], size: [100, 50]}
        Image: {}
    - name: Bar
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], position: [0, 10], size: [-40, 120]}
        Image: {}
      children:
        - name: Middle
          components:
            RectTransform: {size: [60, 60]}
            Image: {}
)";

RectTransform& RectOf(const char* path) {
    return *World::Current().Find(path)->GetComponent<RectTransform>();
}

// Compares edge by edge, so a failure names the side that is off, and the tolerance absorbs
// rounding from the scale factor.
void ExpectRect(const Rect& actual, Vector2 min, Vector2 max, const std::string& what) {
    EXPECT_NEAR(actual.min.x, min.x, 0.01f) << what;
    EXPECT_NEAR(actual.min.y, min.y, 0.01f) << what;
    EXPECT_NEAR(actual.max.x, max.x, 0.01f) << what;
    EXPECT_NEAR(actual.max.y, max.y, 0.01f) << what;
}
}  // namespace

TEST(CanvasLayout, AnchorsHoldTheirEdgesAndScaleWithEveryScreen) {
    // From the smallest phone to a large monitor, 16:9, 21:9 and 4:3.
    for (Vector2Int size : {Vector2Int{854, 480}, {1280, 720}, {2560, 1440}, {2520, 1080}, {1024, 768}}) {
        // Halfway between width and height: the geometric mean of their ratios to the reference.
        const float scale =
            std::sqrt(static_cast<float>(size.x) / 1280.f * static_cast<float>(size.y) / 720.f);
        UiGame ui(size);
        ui.Build(Hud);
        const std::string label = std::to_string(size.x) + "x" + std::to_string(size.y);
        const Vector2 screen(size);
        EXPECT_NEAR(World::Current().Find("Canvas")->GetComponent<Canvas>()->ScaleFactor(), scale, 1e-4f)
            << label;

        // Distances from the anchored corner scale, but the corner itself does not: the far edges
        // are 20 + 100 and 20 + 50 units in from the upper right.
        ExpectRect(RectOf("Canvas/Corner").ScreenRect(), screen - Vector2(120, 70) * scale,
                   screen - Vector2(20) * scale, label + " corner");
        ExpectRect(RectOf("Canvas/Bar").ScreenRect(), Vector2(20, 10) * scale,
                   {screen.x - 20 * scale, 130 * scale}, label + " bar");
        const Rect middle = RectOf("Canvas/Bar/Middle").ScreenRect();
        EXPECT_NEAR(middle.Center().x, screen.x / 2, 0.01f) << label;
        // Bar starts at 10 and is 120 high, so its centre is at 10 + 60.
        EXPECT_NEAR(middle.Center().y, 70 * scale, 0.01f) << label;
        EXPECT_NEAR(middle.Width(), 60 * scale, 0.01f) << label;
    }
}

TEST(CanvasLayout, MatchingWidthOrHeightFollowsThatSideAlone) {
    // At 0 only the width counts, 2520 / 1280 or about 1.97; at 1 only the height, 1080 / 720 or
    // 1.5.
    for (auto [match, scale] : {std::pair{0.f, 2520.f / 1280.f}, {1.f, 1080.f / 720.f}})
        EXPECT_NEAR(Canvas::ScaleFor({2520, 1080}, {1280, 720}, match), scale, 1e-5f) << match;
}

TEST(CanvasLayout, FittingTheReferenceScalesByTheTighterSideSoThatTheWholeLayoutShows) {
    // The smaller ratio wins. For 2560 × 1080 that is 1.5 from the height, not 2 from the width.
    // 854 × 480 is not quite 16:9, and its height ratio is the smaller by a hair.
    for (auto [screen, scale] : {std::pair{Vector2(1024, 768), 0.8f},
                                 {Vector2(2560, 1080), 1.5f},
                                 {Vector2(2560, 1440), 2.f},
                                 {Vector2(854, 480), 480.f / 720.f}}) {
        EXPECT_NEAR(Canvas::ScaleToFit(screen, {1280, 720}), scale, 1e-5f) << screen.x << "x" << screen.y;
        // The scaled reference must not stick out on either side; a mean or the larger ratio would
        // fail here.
        EXPECT_LE(1280 * scale, screen.x + 0.01f);
        EXPECT_LE(720 * scale, screen.y + 0.01f);
    }
}

TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
    UiGame ui;
    ui.Build(Hud);
    RectTransform& bar = RectOf("Canvas/Bar");
    const Rect before = bar.GetRect();
    EXPECT_NEAR(bar.OffsetMin().x, 20, 1e-3f);
    // Offsets are measured from the anchors. The lower anchor is at (0, 0), so the lower-left
    // corner lands on (50, 0) itself, and size and position must both be adjusted to leave the
    // upper-right corner alone.
    bar.SetOffsetMin({50, 0});
    EXPECT_NEAR(bar.GetRect().min.x, 50, 1e-3f);
    EXPECT_NEAR(bar.GetRect().min.y, 0, 1e-3f);
    EXPECT_EQ(bar.GetRect().max, before.max);
    // The upper anchor is (1, 0), so x is 1280 - 5 = 1275, while y counts from the bottom edge and
    // is simply 200.
    bar.SetOffsetMax({-5, 200});
    EXPECT_NEAR(bar.GetRect().max.x, 1275, 1e-3f);
    EXPECT_NEAR(bar.GetRect().max.y, 200, 1e-3f);
    EXPECT_NEAR(bar.GetRect().min.x, 50, 1e-3f);
}

TEST(RectTransform, ATransformScaleEnlargesTheElementAndItsChildrenAboutThePivot) {
    UiGame ui;
    ui.Build(Hud);
    RectTransform& bar = RectOf("Canvas/Bar");
    // Bar's pivot is the middle of its bottom edge, at (640, 10). The height of 120 halves to 60
    // and the bottom stays at 10.
    bar.GetTransform().SetLocalScale({2, 0.5f, 1});
    const Rect drawn = bar.CanvasRect();
    EXPECT_NEAR(drawn.Center().x, 640, 1e-3f);
    EXPECT_NEAR(drawn.min.y, 10, 1e-3f) << "the pivot on the bottom edge stays";
    EXPECT_NEAR(drawn.Height(), 60, 1e-3f);
    const Rect middle = RectOf("Canvas/Bar/Middle").CanvasRect();
    EXPECT_NEAR(middle.Width(), 120, 1e-3f);
    // Middle's centre was 60 above the pivot; halved, that is 30, so it lies at 10 + 30.
    EXPECT_NEAR(middle.Center().y, 40, 1e-3f);
    EXPECT_NEAR(RectOf("Canvas/Bar/Middle").Width(), 60, 1e-3f) << "layout itself ignores the scale";
}

TEST(CanvasLayout, AWorldCanvasDrawsThroughItsObjectsTransform) {
    UiGame ui;
    ui.Build(R"(
- name: Sign
  position: [10, 2, 5]
  scale: [0.01, 0.01, 0.01]
  components:
    RectTransform: {size: [200, 100]}
    Canvas: {space: World}
  children:
    - name: Board
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        Image: {}
)");
    ui.Frame();
    const auto& batches = UserInterface::DrawList().batches;
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(batches[0].inWorld);
    // Start beyond any vertex here, so that the first one replaces both.
    Vector3 low(1e9f);
    Vector3 high(-1e9f);
    for (const UiVertex& vertex : batches[0].vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // 200 × 100 units at a scale of 0.01 make a board 2 wide and 1 high, centred on the object at
    // (10, 2, 5).
    EXPECT_NEAR(low.x, 9, 1e-4f);
    EXPECT_NEAR(high.x, 11, 1e-4f);
    EXPECT_NEAR(low.y, 1.5f, 1e-4f);
    EXPECT_NEAR(high.y, 2.5f, 1e-4f);
    EXPECT_NEAR(low.z, 5, 1e-4f);
}

TEST(GridLayoutGroup, PlacesActiveChildrenInSiblingOrder) {
    UiGame ui;
    ui.Build(R"(
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Grid
      components:
        RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [400, 300]}
        GridLayoutGroup:
          cellSize: [100, 50]
          spacing: [10, 20]
          padding: {left: 5, top: 15}
          constraint: FixedColumnCount
          constraintCount: 3
      children:
        - {name: A, components: {RectTransform: {}}}
        - {name: B, components: {RectTransform: {pivot: [0, 1]}}}
        - {name: Hidden, active: false, components: {RectTransform: {}}}
        - {name: C, components: {RectTransform: {}}}
        - {name: D, components: {RectTransform: {}}}
)");
    // Reordered before the frame, because the frame's layout pass is what reads the sibling order.
    World::Current().Find("Canvas/Grid/D")->GetTransform().SetSiblingIndex(0);
    ui.Frame();
    // D moved first; the inactive child takes no cell. Cells run left to right, then down from the top.
    struct Cell {
        const char* name;
        Vector2 min;
    };
    // The top row ends 15 below the grid's top of 300, at 285, and starts at 235; the next is 50 +
    // 20 lower, at 165. Columns start at 5 and step by 100 + 10. B has a different pivot but must
    // fill its cell like the rest.
    for (auto [name, min] :
         {Cell{"D", {5, 235}}, Cell{"A", {115, 235}}, Cell{"B", {225, 235}}, Cell{"C", {5, 165}}})
        ExpectRect(RectOf((std::string("Canvas/Grid/") + name).c_str()).GetRect(), min,
                   min + Vector2(100, 50), name);

    auto& grid = *World::Current().Find("Canvas/Grid")->GetComponent<GridLayoutGroup>();
    // Filling starts at the lower right of the block of cells in use, not of the grid's rectangle:
    // with four children in three columns, that is the third column (x 225) of the second row (y
    // 165).
    grid.startCorner = GridLayoutGroup::Corner::BottomRight;
    // Applies the new corner at once, without waiting for a frame.
    grid.ApplyLayout();
    ExpectRect(RectOf("Canvas/Grid/D").GetRect(), {225, 165}, {325, 215}, "D from the lower right");
}
