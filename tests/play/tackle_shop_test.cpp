#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/user_interface.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/screen_rects.h"
#include "support/tackle_shop_walk.h"

namespace {
// Where the shop stands and which way its counter faces (the world's -x).
constexpr float CounterEdgeX = 7.3f;
constexpr float ShopZ = -48.04f;

Rect RectOf(const SceneObject& object) { return object.GetComponent<RectTransform>()->ScreenRect(); }

bool Within(const SceneObject& object, const SceneObject& ancestor) {
    for (const Transform* node = &object.GetTransform(); node; node = node->Parent())
        if (&node->Object() == &ancestor) return true;
    return false;
}

/// The shelves fit the screen, keep clear of what stays on it beside them, show each label in full,
/// and take a tap anywhere on a slot, not the touch control that may lie under it.
void ExpectTidy(PlayThrough& game, const std::string& size) {
    const SceneObject& panel = game.Find("HUD/Tackle shop panel");
    EXPECT_TRUE(Inside(RectOf(panel), {Vector2(0), game.ScreenSize()}))
        << size << ": the shelves are cut off";
    for (const char* beside :
         {"HUD/Wallets", "HUD/View close button", "HUD/Inventory/Bag", "Fishing HUD/Luck and buttons/Luck",
          "Fishing HUD/Luck and buttons/Auto fishing", "Fishing HUD/Luck and buttons/Collection button"}) {
        const SceneObject& other = game.Find(beside);
        EXPECT_FALSE(other.ActiveInHierarchy() && Overlap(RectOf(panel), RectOf(other)))
            << size << ": over " << beside;
    }
    for (const char* shelf : {"HUD/Tackle shop panel/Rods", "HUD/Tackle shop panel/Floats"}) {
        for (const Transform* slot : game.Find(shelf).GetTransform().Children()) {
            const Rect area = RectOf(slot->Object());
            for (const Vector2 share :
                 {Vector2(0.5f), {0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}}) {
                const Graphic* hit = UserInterface::Raycast(area.min + area.Size() * share);
                EXPECT_TRUE(hit && Within(hit->Object(), slot->Object()))
                    << size << ": a tap on " << slot->Object().Name() << " at " << share.x << ", " << share.y
                    << " reaches " << (hit ? hit->Object().Name() : "nothing");
            }
            for (const char* label : {"Title", "Luck", "Price/Amount"}) {
                const SceneObject& text = slot->Find(label)->Object();
                EXPECT_TRUE(text.GetComponent<Text>()->Arrange().fits)
                    << size << ": " << label << " does not fit";
                EXPECT_TRUE(Inside(RectOf(text), area)) << size << ": " << label << " leaves its slot";
            }
        }
    }
}

/// Turns the view to look along a heading (degrees, 0 along +z, 90 along +x), pitched down by `down`.
bool Look(PlayThrough& game, float heading, float down) {
    const Vector3 eye = game.View().GetTransform().Position();
    const float h = glm::radians(heading), p = glm::radians(down);
    SceneObject& mark = World::Current().CreateObject("Where the player looks");
    mark.GetTransform().SetPosition(
        eye + 4.f * Vector3(std::sin(h) * std::cos(p), -std::sin(p), std::cos(h) * std::cos(p)));
    const bool turned = game.AimAt(mark.Name());
    Destroy(mark);
    game.Frames(2);
    return turned;
}

/// The near plane's corners that lie beyond a wall: whatever a corner pokes through is seen from behind.
int CornersThroughAWall(PlayThrough& game) {
    const Camera& camera = game.View();
    const Transform& eye = camera.GetTransform();
    const float halfHeight = camera.NearPlane() * std::tan(glm::radians(camera.fieldOfView) / 2);
    int through = 0;
    for (const Vector2 corner : {Vector2(-1, -1), {1, -1}, {-1, 1}, {1, 1}}) {
        const Vector3 toCorner = eye.Rotation() * Vector3(corner.x * halfHeight * camera.Aspect(),
                                                          corner.y * halfHeight, camera.NearPlane());
        if (Physics::Raycast(eye.Position(), toCorner, glm::length(toCorner), {}, QueryTriggers::Ignore))
            ++through;
    }
    return through;
}
}  // namespace

TEST(TackleShop, TheCounterLightsTheCrosshairFromWhereverAPlayerStandsBeforeItAndLooksAtIt) {
    PlayThrough game({.inputs = PlayThrough::Inputs::KeysAndMouse});
    game.Tap(Key::Tab);
    ASSERT_TRUE(game.WalkAlong({{0, 1.2f, -50}, {3, 1.2f, ShopZ}})) << "off the pier towards the shop";
    struct Stand {
        const char* where;
        float x;  ///< Where the player stops, or nothing to walk on until the counter stops them.
        std::vector<float> looksDown;
    };
    for (const Stand& stand :
         {Stand{"a few steps back", 4.9f, {-5, 0, 8, 15}}, Stand{"a step away", 6.1f, {0, 8, 20, 30}},
          Stand{"leaning on it", CounterEdgeX, {0, 10, 30, 50}}}) {
        if (stand.x < CounterEdgeX) {
            ASSERT_TRUE(game.WalkAlong({{stand.x, 1.2f, ShopZ}}, 0.2f)) << stand.where;
        } else {
            ASSERT_TRUE(Look(game, 90, 0));
            game.Hold(Key::W, 1);
        }
        const float away = CounterEdgeX - game.View().GetTransform().Position().x;
        for (const float down : stand.looksDown) {
            ASSERT_TRUE(Look(game, 90, down));
            EXPECT_TRUE(game.Find("Crosshair/Possible").ActiveInHierarchy())
                << stand.where << ", " << away << " m from the counter, looking " << down << " degrees down";
        }
    }
}

TEST(TackleShop, NoWallOfTheHutIsSeenThroughWhenThePlayerJumpsAtTheCounter) {
    // Leaning on the counter at a slant slides the player along it; a jump from there, standing or
    // crouched, goes up against the shutter and the roof with the boards close to the eyes. The widest
    // screen shows the most to the sides.
    PlayThrough game({.width = 1680, .height = 720, .inputs = PlayThrough::Inputs::KeysAndMouse});
    game.Tap(Key::Tab);
    ASSERT_TRUE(game.WalkAlong({{0, 1.2f, -50}, {3, 1.2f, ShopZ}, {6.1f, 1.2f, ShopZ}}));
    for (const float heading : {90.f, 36.f, 144.f}) {
        ASSERT_TRUE(Look(game, heading, 0));
        game.Hold(Key::W, 1);
    }
    ASSERT_TRUE(Look(game, 90, 0));
    for (const bool crouched : {false, true}) {
        game.Press(Key::W);
        if (crouched) game.Tap(Key::C);
        game.Tap(Key::Space);
        int worst = 0;
        for (int frame = 0; frame < 90; ++frame) {
            game.Frames(1);
            worst = std::max(worst, CornersThroughAWall(game));
        }
        if (crouched) game.Tap(Key::C);
        game.Release(Key::W);
        EXPECT_EQ(worst, 0) << (crouched ? "crouched" : "standing");
    }
}

TEST(TackleShop, TheShelvesStayTidyAndTakeTheirTapsFromSmallToWideScreens) {
    const PictureFolder folder;
    PlayThrough game({.inputs = PlayThrough::Inputs::Touch});
    ASSERT_TRUE(OpenTheTackleShop(game)) << "the shelves are open";
    for (auto [width, height] : {std::pair{1280, 720}, {854, 480}, {960, 720}, {1680, 720}, {2560, 1440}}) {
        game.Resize(width, height);
        game.Frames(2);
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        ExpectTidy(game, size);
        game.Screenshot(folder / ("tackle_shop_" + size + ".png"));
    }
}
