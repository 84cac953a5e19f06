#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/inventory/world_items.h"
#include "game/world/doors.h"
#include "game/world/free_swimming.h"
#include "game/world/waypoints.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace {
/// Pictures go where STILLWATER_TOUR_DIR says, when it says so.
void Picture(PlayThrough& game, const std::string& name) {
    if (const char* folder = std::getenv("STILLWATER_TOUR_DIR"); folder && *folder)
        game.Screenshot(std::filesystem::path(folder) / (name + ".png"));
}

const Waypoint& Marker(PlayThrough& game, const char* name) {
    return *game.Find(std::string("Markers/") + name).GetComponent<Waypoint>();
}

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
        if (seen.z > 0 && InPicture(Vector2(seen), screen)) ++fishInView;
        EXPECT_LT(fish->GetTransform().Position().y, 0) << "below the surface";
    }
    EXPECT_GE(fishInView, 3);

    const int shells = game.Find("South beach shells").GetTransform().ChildCount() +
                       game.Find("West beach shells").GetTransform().ChildCount() - 22;  // less the points
    EXPECT_GE(shells, 6);
    EXPECT_LE(shells, 10);

    game.Seconds(3);
    EXPECT_LE(game.Stats().drawCalls, 150);
    EXPECT_LE(game.Stats().triangles, 40000);
    Picture(game, "world_start");

    // Turning round brings both shops into view, with their pins over them.
    game.Look({1400, 0});
    game.Seconds(1);
    Picture(game, "world_shops");
}
