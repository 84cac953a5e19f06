/*
 * Plays one cast from the pier, from the rod in hand to the card that shows the catch. The test
 * casts with a key, waits for the reel panel, reads from its label how many clicks the fish needs
 * and gives exactly that many. It then counts the fish in the bag and watches the card come and
 * go.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text.h"
#include "game/fishing/fishing_items.h"
#include "game/fishing/fishing_mini_game.h"
#include "game/inventory/inventory_presenter.h"
#include "support/play_through.h"

namespace {
// Pictures of the cast go to the folder STILLWATER_FISHING_SHOTS names, when it names one.
void Picture(PlayThrough& game, const std::string& name) {
    const char* folder = std::getenv("STILLWATER_FISHING_SHOTS");
    // With the variable unset or empty no picture is taken, and the test runs the same without it.
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    game.Screenshot(std::filesystem::path(folder) / (name + ".png"));
}

bool ReelShown(PlayThrough& game) { return game.Find("Fishing HUD/Reel/Panel").ActiveInHierarchy(); }

int FishInBag(PlayThrough& game) {
    auto& bag = *game.Find("Player/Camera rig/Items/Bag").GetComponent<Inventory::InventoryPresenter>();
    int fish = 0;
    for (int slot = 0; slot < 9; ++slot) {
        const auto& stack = bag.GetSlotData(slot).ItemsVolume();
        // The count is tested first, so an empty slot's item is never asked for. The cast leaves
        // out junk and other items that are not fish.
        if (stack->Count > 0 && std::dynamic_pointer_cast<FishItemInstance>(stack->ItemInstance()))
            fish += stack->Count;
    }
    return fish;
}
}  // namespace

TEST(PlayFishing, FromThePierACastBitesTheClicksReelItInAndTheCardShowsTheFishNowInTheBag) {
    PlayThrough game;
    game.Seconds(0.5f);
    EXPECT_TRUE(game.Find("Player/Camera rig/Hand/Rod").ActiveInHierarchy()) << "the rod is in hand";
    EXPECT_TRUE(game.Find("Fishing HUD/Cast hint").ActiveInHierarchy()) << "the crosshair is on the water";
    Picture(game, "1_rod_in_hand");

    game.Tap(Key::E);
    game.Seconds(0.6f);
    Picture(game, "2_float_in_flight");
    ASSERT_TRUE(game.Until([&] { return ReelShown(game); }, 6)) << "a bite within 2 to 5 seconds";
    Picture(game, "3_reel_in");
    const auto& count = game.Find("Fishing HUD/Reel/Panel/Count").GetComponent<Text>()->GetText();
    // Takes the number after the slash: "0/7" gives 7. Without a slash, find returns npos, adding
    // 1 wraps it to 0, and the whole text would be parsed.
    const int required = std::stoi(count.substr(count.find('/') + 1));
    EXPECT_GE(required, 4);
    EXPECT_LE(required, 10);

    // The panel must still show before each click, so landing the fish early fails as surely as
    // landing it late.
    for (int click = 0; click < required; ++click) {
        EXPECT_TRUE(ReelShown(game)) << "the fish is not landed before the last click";
        game.Click();
        game.Frames(2);
    }
    EXPECT_FALSE(ReelShown(game));
    EXPECT_EQ(FishInBag(game), 1);
    game.Seconds(1.2f);
    Picture(game, "4_catch_card");
    const std::string card = game.Find("Fishing HUD/Catch card/Panel/Name").GetComponent<Text>()->GetText();
    EXPECT_NE(card.find("m]"), std::string::npos) << card << ": the name with the size";
    EXPECT_TRUE(game.Find("Fishing HUD/Catch card/Panel").ActiveInHierarchy()) << "the card shows";
    game.Seconds(3);
    EXPECT_FALSE(game.Find("Fishing HUD/Catch card/Panel").ActiveInHierarchy()) << "for a few seconds";
}
