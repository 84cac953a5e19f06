/*
 * Checks where a target's marker lands on the screen: on the target while it is in view, on an
 * inset border when it is not. A shared fixture builds one scene from YAML; its tests move the
 * target, run a frame and then read the marker's position and PositionData. Two tests stand apart,
 * one calling the border calculation directly and one building a small scene with a scaled canvas.
 * The rest follow what depends on that result or on the target: the arrow, hiding by distance, and
 * markers shown, replaced or removed while the game runs.
 */
#include "game/world/waypoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "support/test_game.h"

namespace {
// References here start at the template's own root, hence plain Picture, where the scene below has
// to write Marker/Picture.
const char* const Marker = R"(
name: Marker
components:
  Waypoint: {waypointGraphics: Picture}
children:
  - {name: Picture}
)";

// At 1920x1080 the boundsOffset leaves a border with half extents 960 - 100 = 860 and 540 - 50 =
// 490 around the centre. Placed starts without a target and Beacon starts inactive, so tests can
// watch each being switched on.
const char* const Scene = R"(
- name: Camera
  components:
    Camera: {}
    WaypointPositionCalculator: {mainCamera: Camera, boundsOffset: [100, 50], offsetBorder: 10}
- name: Markers
  components:
    WaypointsFactory: {waypointsRoot: Markers}
- {name: Target}
- name: Marker
  components:
    Waypoint: {target: Target, waypointGraphics: Marker/Picture}
    WaypointHideWithDistance: {waypoint: Marker, maxDistance: 30}
    WaypointDirectionIndicator: {waypoint: Marker, directionIndicator: Marker/Arrow}
  children:
    - {name: Picture}
    - {name: Arrow}
- name: Placer
  components:
    WaypointPlacer: {waypoint: Placed}
- name: Placed
  components:
    Waypoint: {}
- name: Beacon
  active: false
  components:
    AutoWaypointObject: {waypointPrefab: templates/marker.yaml}
)";

// Screen and Canvas are each told the size, so the two have to change together.
void SetScreen(int width, int height) {
    Screen::SetSize(width, height);
    Canvas::SetScreenSize({width, height});
}

class WaypointTest : public ::testing::Test {
protected:
    // Serves the template under the same path that Beacon's waypointPrefab names.
    TestGame game{{{"templates/marker.yaml", Marker}}};
    Waypoint* marker = nullptr;
    Transform* target = nullptr;

    void SetUp() override {
        // The size is set through static calls, so each test gives it anew before building instead
        // of relying on what an earlier test left.
        SetScreen(1920, 1080);
        game.Build(Scene);
        marker = World::Current().Find("Marker")->GetComponent<Waypoint>();
        target = &World::Current().Find("Target")->GetTransform();
        game.Frames(1);
    }

    // The marker is moved during a frame, so its position is read after one has run. The result is
    // in pixels, with y growing upwards.
    Vector2 MarkerAt(Vector3 world) {
        target->SetPosition(world);
        game.Frames(1);
        return Vector2(marker->GetTransform().Position());
    }
    // The path must name an object in the scene, because the result is dereferenced at once.
    // Inactive objects are found too, as Beacon is fetched while still off.
    SceneObject& Object(const char* path) { return *World::Current().Find(path); }
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
}
}  // namespace

TEST(WaypointBorder, PushesOutOfViewPointsOntoTheBorderOnTheTargetsSide) {
    const Vector3 centre{960, 540, 0};
    const Vector2 bounds{860, 490};
    struct Case {
        Vector3 offset;
        Vector2 expected;
        const char* what;
    };
    // The offset is shrunk along its own line until it meets the border. For (2000, 200) the x
    // limit of 860 is met first, giving y = 540 + 860 * 0.1 = 626; for (500, 2000) the y limit of
    // 490 is, giving x = 960 + 490 / 4 = 1082.5. A negative z flips the offset first, so (-2000,
    // -200, -5) ends where (2000, 200, 5) does. With no sideways offset there is no slope to
    // follow, and straight behind goes to the bottom.
    for (const Case& c :
         {Case{{2000, 200, 5}, {1820, 626}, "far right"}, Case{{500, 2000, 5}, {1082.5f, 1030}, "high up"},
          Case{{-2000, -200, -5}, {1820, 626}, "mirrored from behind"},
          Case{{0, 2000, 5}, {960, 1030}, "straight above"}, Case{{0, -2000, 5}, {960, 50}, "straight below"},
          Case{{0, 0, -5}, {960, 50}, "straight behind"}}) {
        Vector3 point = centre + c.offset;
        // The result is written back into point, z included, so each case works on its own
        // variable.
        WaypointPositionCalculator::GetWaypointPositionAndAngle(point, centre, bounds);
        ExpectNear(Vector2(point), c.expected, c.what);
        EXPECT_EQ(point.z, 0) << c.what;
    }
}

TEST_F(WaypointTest, MarkersSitOnVisibleTargetsAndOnTheRightEdgeForOthersAtEverySize) {
    for (const Vector2Int size : {Vector2Int(1920, 1080), Vector2Int(854, 480)}) {
        SetScreen(size.x, size.y);
        const Vector2 centre = Vector2(size) * 0.5f;
        // At 854x480 the centre is (427, 240) and this is (327, 190), so a target off to the right
        // puts the marker at x = 754.
        const Vector2 edge = centre - Vector2(100, 50);  // the border's half extents
        const std::string at = std::to_string(size.x) + "x" + std::to_string(size.y) + ": ";

        ExpectNear(MarkerAt({0, 0, 10}), centre, at + "ahead");
        EXPECT_FALSE(marker->PositionData().IsOnBorder) << at;
        EXPECT_NEAR(marker->PositionData().DistanceToTarget, 10, 1e-4f) << at;

        EXPECT_NEAR(MarkerAt({20, 0, 5}).x, centre.x + edge.x, 0.05f) << at << "right";
        EXPECT_TRUE(marker->PositionData().IsOnBorder) << at;
        EXPECT_NEAR(MarkerAt({-20, 0, 5}).x, centre.x - edge.x, 0.05f) << at << "left";
        EXPECT_NEAR(MarkerAt({0, 20, 5}).y, centre.y + edge.y, 0.05f) << at << "above";
        // Projecting a point behind the camera swaps its sides, so this would land on the right if
        // the flip were not undone.
        EXPECT_NEAR(MarkerAt({-5, 0, -10}).x, centre.x - edge.x, 0.05f) << at << "behind on the left";
        ExpectNear(MarkerAt({0, 0, -10}), {centre.x, centre.y - edge.y}, at + "straight behind");
    }
}

TEST(WaypointInterface, OnAnInterfaceTheBorderIsInsetInItsUnitsAtEverySize) {
    TestGame game;
    game.Build(R"(
- name: Camera
  components:
    Camera: {}
- name: Markers
  components:
    RectTransform: {}
    Canvas: {fitReference: true}
    WaypointPositionCalculator: {mainCamera: Camera, boundsOffset: [100, 50], offsetBorder: 10}
- {name: Target, position: [0, 40, 5]}
- name: Marker
  components:
    Waypoint: {target: Target}
)");
    const Waypoint& marker = *World::Current().Find("Marker")->GetComponent<Waypoint>();
    // The reference window is 1280x720: half of it, then twice it.
    for (auto [width, height, scale] : {std::tuple{640, 360, 0.5f}, {2560, 1440, 2.f}}) {
        SetScreen(width, height);
        game.Frames(2);
        // The 50 units of inset scale with the canvas: 360 - 25 = 335 in the small window, 1440 -
        // 100 = 1340 in the large one.
        EXPECT_NEAR(marker.PositionData().OnScreenPosition.y, height - 50 * scale, 0.05f) << width;
    }
}

TEST_F(WaypointTest, ATargetJustInsideTheEdgeCountsAsOutOfViewAndShowsTheArrow) {
    // A point 5 pixels from the right edge lies within the 10 pixel margin.
    const Camera& camera = *Object("Camera").GetComponent<Camera>();
    // Two settings act here: offsetBorder decides that x = 1915 is out of view, being past 1920 -
    // 10, while boundsOffset decides where the marker then goes, 1920 - 100 = 1820.
    target->SetPosition(camera.ScreenToWorldPoint({1915, 540, 10}));
    game.Frames(1);
    EXPECT_TRUE(marker->PositionData().IsOnBorder);
    EXPECT_NEAR(marker->GetTransform().Position().x, 1820, 0.05f);
    SceneObject& arrow = Object("Marker/Arrow");
    ASSERT_TRUE(arrow.ActiveSelf());
    // The arrow's own x axis points from the marker towards the screen's centre.
    EXPECT_NEAR(arrow.GetTransform().Right().x, -1, 1e-4f);

    // Up on the left, it turns along the line back to the middle, still facing the screen.
    MarkerAt({-20, 12, 5});
    const Vector2 inwards = glm::normalize(Vector2(960, 540) - marker->PositionData().OnScreenPosition);
    EXPECT_NEAR(arrow.GetTransform().Right().x, inwards.x, 1e-4f);
    EXPECT_NEAR(arrow.GetTransform().Right().y, inwards.y, 1e-4f);
    EXPECT_NEAR(arrow.GetTransform().Forward().z, 1, 1e-4f);

    // Back in view the marker sits on its target, and the arrow has to go off again.
    MarkerAt({0, 0, 10});
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(WaypointTest, AMarkerShowsOnlyWhileItsTargetIsNearerThanItsDistance) {
    SceneObject& picture = Object("Marker/Picture");
    // The limit itself is already too far: 29.9 shows the marker, exactly 30 hides it.
    MarkerAt({0, 0, 29.9f});
    EXPECT_TRUE(marker->IsEnabled());
    EXPECT_TRUE(picture.ActiveSelf());

    const Vector2 last = MarkerAt({0, 0, 30});
    EXPECT_FALSE(marker->IsEnabled());
    EXPECT_FALSE(picture.ActiveSelf());
    // Switched off, it still measures but stays where it was.
    EXPECT_EQ(MarkerAt({50, 0, 40}), last);
    // Measuring must go on while the marker is off, or it could not notice the target coming near
    // again.
    EXPECT_TRUE(marker->PositionData().IsOnBorder);
}

TEST_F(WaypointTest, APlacersMarkerShowsExactlyWhileItHasATarget) {
    auto& placer = *Object("Placer").GetComponent<WaypointPlacer>();
    SceneObject& placed = Object("Placed");
    EXPECT_FALSE(placed.ActiveSelf()) << "no target at the start";

    placer.SetWaypointTarget(target);
    target->SetPosition({0, 0, 10});
    // Checked before a frame has run: setting the target activates the object at once, while its
    // position has to wait for the next frame.
    EXPECT_TRUE(placed.ActiveSelf());
    game.Frames(1);
    ExpectNear(Vector2(placed.GetTransform().Position()), {960, 540}, "after the frame");

    placer.ReSetWaypointTarget();
    EXPECT_FALSE(placed.ActiveSelf());
}

TEST_F(WaypointTest, AnObjectsOwnMarkerIsReplacedEachTimeItIsEnabledAgain) {
    SceneObject& beacon = Object("Beacon");
    SceneObject& markers = Object("Markers");
    beacon.SetActive(true);
    game.Frames(1);
    ASSERT_EQ(markers.GetTransform().ChildCount(), 1);
    // A Ref tests false once its object is destroyed, which is how the old marker's end is seen
    // below; a raw pointer could not tell.
    Ref<Waypoint> first = markers.GetTransform().Child(0).Object().GetComponent<Waypoint>();
    EXPECT_EQ(first->GetTarget(), &beacon.GetTransform());

    beacon.SetActive(false);
    beacon.SetActive(true);
    // Off and on happen with no frame between, so this also shows that the old marker does not
    // linger beside the new one.
    game.Frames(1);
    EXPECT_FALSE(first) << "the old marker is gone";
    ASSERT_EQ(markers.GetTransform().ChildCount(), 1);
    EXPECT_EQ(markers.GetTransform().Child(0).Object().GetComponent<Waypoint>()->GetTarget(),
              &beacon.GetTransform());

    // Removing by target takes every marker of that target, and nothing else.
    WaypointsFactory::Instance()->DestroyWaypointsForTaget(target);
    WaypointsFactory::Instance()->DestroyWaypointsForTaget(&beacon.GetTransform());
    game.Frames(1);
    EXPECT_EQ(markers.GetTransform().ChildCount(), 0);
}

TEST_F(WaypointTest, WithoutACalculatorAMarkerSitsAtTheCorner) {
    // The calculator sits on the Camera object and goes with it. Without one the marker falls back
    // to (0, 0) and does not count as on the border, so the arrow stays hidden.
    Destroy(Object("Camera"));
    game.Frames(1);
    EXPECT_EQ(MarkerAt({50, 0, 10}), Vector2(0));
    EXPECT_FALSE(marker->PositionData().IsOnBorder);
    EXPECT_FALSE(Object("Marker/Arrow").ActiveSelf());
}
