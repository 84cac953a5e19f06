#include <gtest/gtest.h>

#include <string>
#include <vector>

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
}  // namespace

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
