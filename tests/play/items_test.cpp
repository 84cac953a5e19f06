/*
 * Drives the real game through a pick-up, a hold and a throw, then starts it again on the same
 * save folder to see what lasted. Each PlayThrough lives in a scope of its own, so one game has
 * ended before the next reads the folder. The helpers look only at the world of the game now
 * running, so a position that must outlive a restart is copied out first. The pier sets out its
 * own boot and can at each start, and the checks therefore tell a thrown item from a scattered one
 * by ShouldBeSaved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/app/player_data.h"
#include "game/inventory/containers.h"
#include "game/inventory/save_data.h"
#include "game/inventory/world_items.h"
#include "support/bag_contents.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

using namespace Inventory;

namespace {

// One entry for each item of that name, so the size is the count. Items already marked for
// destruction are left out, or one just taken could still be counted.
std::vector<std::string> Lying(const std::string& name) {
    std::vector<std::string> found;
    for (const WorldItemObject* item : FindObjectsOfType<WorldItemObject>())
        if (item->Object().Name() == name && !item->Object().IsBeingDestroyed()) found.push_back(name);
    return found;
}

/// The boot that was thrown, not the one that lies on the pier at every start.
WorldItemObject* ThrownBoot() {
    // The name alone fits both boots; only the thrown one asks to be saved. Null when no such boot
    // lies in the world.
    for (WorldItemObject* item : FindObjectsOfType<WorldItemObject>())
        if (item->Object().Name() == "Old boot" && item->ShouldBeSaved()) return item;
    return nullptr;
}

/// The can that was thrown, not the one that lies on the pier at every start.
WorldItemObject* ThrownCan() {
    for (WorldItemObject* item : FindObjectsOfType<WorldItemObject>())
        if (item->Object().Name() == "Tin can" && item->ShouldBeSaved()) return item;
    return nullptr;
}

bool Shown(PlayThrough& game, const char* name) { return game.Find(name).ActiveInHierarchy(); }

/// Turns to the thing, walks up to it, aims again and presses E.
void PickUp(PlayThrough& game, const char* name) {
    ASSERT_TRUE(game.WalkTo(name, 1.6f, 40)) << name;
    game.Seconds(0.3f);
    ASSERT_TRUE(game.AimAt(name)) << name;
    game.Frames(2);
    EXPECT_TRUE(Shown(game, "Crosshair/Possible")) << name << " can be picked up";
    game.Tap(Key::E);
    game.Frames(2);
}
}  // namespace

TEST(Items, PickUpHoldThrowAndFindBagAndWorldItemsAgainAfterARestart) {
    TempFolder saves;
    const PictureFolder pictures;
    // Declared outside the first game's scope, because the second game compares against it.
    Vector3 thrownAt{0};
    {
        PlayThrough game({.saveFolder = saves.Path()});
        game.Tap(Key::Tab);
        game.Frames(2);
        EXPECT_EQ(BagContents(), std::vector<std::string>(9, "")) << "a new player's bag is empty";

        PickUp(game, "Tin can");
        PickUp(game, "Old boot");
        EXPECT_EQ(BagContents()[0], "Tin can x1");
        EXPECT_EQ(BagContents()[1], "Old boot x1");
        EXPECT_TRUE(Shown(game, "HUD/Inventory/Bag/Slot/Block")) << "the first slot shows the can";

        // Hold the boot and throw it a little way ahead.
        game.Tap(Key::Digit3);
        game.Frames(2);
        EXPECT_TRUE(Shown(game, "Held item/Panel"));
        EXPECT_EQ(game.Find("Held item/Panel/Name").GetComponent<Text>()->GetText(), "Old boot");
        EXPECT_TRUE(Shown(game, "Held item/Throw mark"));
        game.Tap(Key::Q);
        // Time for the boot to come down: the place noted below must still match to within 0.05
        // after the restart.
        game.Seconds(1.5f);
        EXPECT_EQ(BagContents()[1], "");
        // One and not two, because the pier's own boot is the one that was picked up and thrown.
        ASSERT_EQ(Lying("Old boot").size(), 1u) << "the boot lies in the world again";
        game.Screenshot(pictures / "items_thrown.png");

        thrownAt = ThrownBoot()->GetTransform().Position();
        game.Quit();
    }
    PlayThrough again({.saveFolder = saves.Path()});
    again.Frames(3);
    // Nine slots as at the start, with only the can's filled; the boot's slot must come back
    // empty.
    std::vector<std::string> expected(9, "");
    expected[0] = "Tin can x1";
    EXPECT_EQ(BagContents(), expected) << "the bag as it was left";
    EXPECT_EQ(Lying("Old boot").size(), 2u)
        << "the thrown boot, and the one that lies on the pier at every start";
    // The first can is still in the bag, and the start has set out another on the pier.
    EXPECT_EQ(Lying("Tin can").size(), 1u);
    ASSERT_TRUE(ThrownBoot());
    EXPECT_LT(glm::distance(ThrownBoot()->GetTransform().Position(), thrownAt), 0.05f) << "where it lay";
    again.Screenshot(pictures / "items_after_a_restart.png");
}

TEST(Items, TenStartsInARowNeitherPileUpTheScatteredThingsNorLoseOrCopyAThrownOne) {
    TempFolder saves;
    {
        PlayThrough game({.saveFolder = saves.Path()});
        game.Tap(Key::Tab);
        game.Frames(2);
        PickUp(game, "Tin can");
        // The digit runs one ahead of the slot's number: 2 holds the first slot, where the can is,
        // as 3 held the second slot in the test above.
        game.Tap(Key::Digit2);
        game.Frames(2);
        game.Tap(Key::Q);
        game.Seconds(1.5f);
        ASSERT_TRUE(ThrownCan());
        game.Quit();
    }
    struct Seen {
        std::size_t saved = 0;
        std::size_t lying = 0;
        Vector3 thrownAt{0};
    };
    // Reads the saved list from the preferences and the items from the running world, so a fault
    // on either side shows by itself. Without a thrown can the position stays at zero.
    auto look = [] {
        Seen seen;
        seen.saved = WorldItemsListReading::Read(Preferences::GetString("WorldItems")).entries.size();
        for (const WorldItemObject* item : FindObjectsOfType<WorldItemObject>())
            if (!item->Object().IsBeingDestroyed()) ++seen.lying;
        if (const WorldItemObject* can = ThrownCan()) seen.thrownAt = can->GetTransform().Position();
        return seen;
    };
    // The first start sets the measure for the nine after it. Its own comparisons hold trivially,
    // so the saved count is also checked against 1 there.
    std::optional<Seen> first;
    for (int start = 1; start <= 10; ++start) {
        PlayThrough game({.saveFolder = saves.Path()});
        game.Frames(3);
        const Seen now = look();
        EXPECT_EQ(Lying("Tin can").size(), 2u)
            << start << ": the thrown can, and the one that lies there at every start";
        if (!first) {
            first = now;
            EXPECT_EQ(first->saved, 1u) << "only the thrown can is saved";
        }
        EXPECT_EQ(now.saved, first->saved) << start;
        EXPECT_EQ(now.lying, first->lying) << start << ": shells and finds do not pile up";
        EXPECT_LT(glm::distance(now.thrownAt, first->thrownAt), 0.05f) << start;
        // Each start quits on the same folder, so the next one builds on what this one left. A
        // single copy added per start would show as 1, 2, 3 saved entries and fail at the second.
        game.Quit();
    }
}
