/*
 * Checks what the island shows from the player's first position and after turning round: the shop
 * markers, the fish, the shells and the cost of drawing them. The tests put world positions
 * through the camera and compare the result with where the interface has placed its pins. Both
 * start with the shops behind the player, so the pins are first checked at the screen's edge.
 * Views are then turned towards the shops, and the second test checks the pins over them, with a
 * new PlayThrough for each screen size.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/world_items.h"
#include "game/world/doors.h"
#include "game/world/free_swimming.h"
#include "game/world/waypoints.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace {
/// Pictures go where STILLWATER_TOUR_DIR says, when it says so.
void Picture(PlayThrough& game, const std::string& name) {
    // An unset variable and an empty one both mean that no picture is taken, and the checks run
    // just the same.
    if (const char* folder = std::getenv("STILLWATER_TOUR_DIR"); folder && *folder)
        game.Screenshot(std::filesystem::path(folder) / (name + ".png"));
}

// The reference points into the running scene, so its values change as frames pass and it must not
// outlive the game.
const Waypoint& Marker(PlayThrough& game, const char* name) {
    return *game.Find(std::string("Markers/") + name).GetComponent<Waypoint>();
}

/// Where the middle of an interface element is drawn, in pixels, turns included.
Vector2 DrawnMiddle(const SceneObject& element) {
    const auto& rect = *element.GetComponent<RectTransform>();
    // The centre is a point, so its fourth component is 1 and any shift in the matrix applies to
    // it. The turn is made in canvas units, and the scale to pixels comes after it.
    const Vector4 turned = rect.Turns() * Vector4(rect.CanvasRect().Center(), 0, 1);
    return Vector2(turned) * rect.GetCanvas()->ScaleFactor();
}

// The edges count as inside, since a pin held at the border may lie exactly on one.
bool InPicture(const Vector2& point, const Vector2& screen) {
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}
}  // namespace

TEST(LivingIsland, AtTheStartMarkersPointBackToTheShopsFishSwimBelowAndShellsLieOnTheBeach) {
    PlayThrough game;
    game.Frames(2);
    const Vector2 screen = game.ScreenSize();

    // Both shops lie behind the pier's end: their pins wait at the edge, each on its own side.
    const Waypoint& fishmonger = Marker(game, "Fishmonger marker");
    const Waypoint& tackleShop = Marker(game, "Tackle shop marker");
    for (const Waypoint* marker : {&fishmonger, &tackleShop}) {
        EXPECT_TRUE(marker->Object().ActiveInHierarchy());
        EXPECT_TRUE(marker->PositionData().IsOnBorder);
        EXPECT_TRUE(InPicture(marker->PositionData().OnScreenPosition, screen));
    }
    EXPECT_GT(fishmonger.PositionData().OnScreenPosition.x, screen.x / 2)
        << "the fishmonger is behind on the right";
    EXPECT_LT(tackleShop.PositionData().OnScreenPosition.x, screen.x / 2)
        << "the tackle shop behind on the left";

    int fishInView = 0;
    for (const FreeSwimming* fish : World::Current().FindObjectsOfType<FreeSwimming>()) {
        const Vector3 seen = game.View().WorldToScreenPoint(fish->GetTransform().Position());
        // A point behind the camera also gets screen coordinates, so the depth has to be positive
        // before x and y mean anything. A fish hidden behind something else still counts, because
        // only its position is tested.
        if (seen.z > 0 && InPicture(Vector2(seen), screen)) ++fishInView;
        EXPECT_LT(fish->GetTransform().Position().y, 0) << "below the surface";
    }
    EXPECT_GE(fishInView, 3);

    // The two parents hold 22 placing points beside the shells themselves, so 28 children mean 6
    // shells and 32 mean 10. Adding or removing a point in the scene means changing this number.
    const int shells = game.Find("South beach shells").GetTransform().ChildCount() +
                       game.Find("West beach shells").GetTransform().ChildCount() - 22;  // less the points
    EXPECT_GE(shells, 6);
    EXPECT_LE(shells, 10);

    game.Seconds(3);
    if (game.Draws("the draw figures")) {
        EXPECT_LE(game.Stats().drawCalls, 150);
        EXPECT_LE(game.Stats().triangles, 40000);
    }
    Picture(game, "world_start");

    // Turning round brings both shops into view, with their pins over them.
    game.Look({1400, 0});
    game.Seconds(1);
    Picture(game, "world_shops");
}

TEST(LivingIsland, MarkersSitOnTheShopsInViewAndPointFromTheEdgeToThoseOutOfViewAtTwoSizes) {
    // One screen is about 1.78 to 1 and the other 2.33 to 1, so the pins' edge positions are tried
    // on a usual and on a wide shape. The prefix tells in a failure which size it was.
    for (const Vector2Int size : {Vector2Int(854, 480), Vector2Int(1680, 720)}) {
        const std::string at = std::to_string(size.x) + "x" + std::to_string(size.y) + ": ";
        PlayThrough game({.width = size.x, .height = size.y});
        game.Frames(2);
        const Vector2 screen = game.ScreenSize();
        const Vector2 middle = screen * 0.5f;
        const std::pair<const char*, const char*> shops[] = {{"Fishmonger marker", "Landmarks/Fishmonger"},
                                                             {"Tackle shop marker", "Landmarks/Tackle shop"}};

        // Behind the player at the start: each pin on the edge on its own side, its arrow pointing out
        // along the line from the middle of the screen.
        for (const auto& [name, place] : shops) {
            const Waypoint& marker = Marker(game, name);
            const std::string arrow = std::string("Markers/") + name + "/Pin/Arrow";
            // Without the border there would be no arrow to measure, and a pin in the very middle
            // would give no direction to normalize below.
            ASSERT_TRUE(marker.PositionData().IsOnBorder) << at << name;
            const auto pin = game.ScreenPointOf(std::string("Markers/") + name);
            ASSERT_TRUE(pin) << at << name;
            EXPECT_TRUE(InPicture(*pin, screen)) << at << name;
            // Projection flips left and right for a point behind the camera. On a screen 854 wide
            // the middle is 427, so a shop projected to x 300 really lies to the right, and its
            // pin must be there.
            const bool right = game.View().WorldToScreenPoint(game.Find(place).GetTransform().Position()).x <
                               middle.x;  // mirrored, being behind
            EXPECT_EQ(pin->x > middle.x, right) << at << name;
            ASSERT_TRUE(game.Find(arrow).ActiveInHierarchy()) << at << name << "'s arrow shows";
            const auto point = DrawnMiddle(game.Find(arrow + "/Point"));
            EXPECT_GT(glm::distance(point, middle), glm::distance(*pin, middle))
                << at << name << "'s arrow lies beyond its pin";
            const Vector2 out = glm::normalize(*pin - middle);
            // The dot product of two unit vectors is 1 when they agree. Allowing 0.02 less lets
            // the arrow stray about 11 degrees from the line out of the middle.
            EXPECT_NEAR(glm::dot(glm::normalize(point - *pin), out), 1, 0.02f) << at << name;
        }
        Picture(game, "markers_behind_" + std::to_string(size.x));

        // Turned round, each pin stands over its shop, without an arrow.
        const Vector3 between = (game.Find("Landmarks/Fishmonger").GetTransform().Position() +
                                 game.Find("Landmarks/Tackle shop").GetTransform().Position()) *
                                0.5f;
        World::Current().CreateObject("Between the shops").GetTransform().SetPosition(between);
        ASSERT_TRUE(game.AimAt("Between the shops")) << at;
        game.Frames(2);
        for (const auto& [name, place] : shops) {
            EXPECT_FALSE(Marker(game, name).PositionData().IsOnBorder) << at << name;
            const auto pin = game.ScreenPointOf(std::string("Markers/") + name);
            const auto shop = game.ScreenPointOf(place);
            ASSERT_TRUE(pin && shop) << at << name;
            EXPECT_LT(glm::distance(*pin, *shop), 2) << at << name << " stands over its shop";
            // Asks about the arrow's own switch, so a hidden parent can't make this pass.
            EXPECT_FALSE(game.Find(std::string("Markers/") + name + "/Pin/Arrow").ActiveSelf()) << at << name;
        }
        Picture(game, "markers_in_view_" + std::to_string(size.x));
    }
}
