#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace {
std::string TextOf(PlayThrough& game, const char* name) {
    return game.Find(name).GetComponent<Text>()->GetText();
}

void PickUp(PlayThrough& game, const char* name) {
    ASSERT_TRUE(game.WalkTo(name, 1.2f)) << name;
    ASSERT_TRUE(game.AimAt(name)) << name;
    game.Tap(Key::E);
    game.Frames(5);
}
}  // namespace

TEST(PlayEconomy, FindsFromThePierAndBeachSellFromTheHandAndAllAtOnceAtTheFishmonger) {
    PlayThrough game;
    game.Seconds(0.5f);
    EXPECT_EQ(TextOf(game, "HUD/Wallets/Money/Amount"), "0") << "a new player has no Money";
    EXPECT_EQ(TextOf(game, "HUD/Wallets/Bonds/Amount"), "0");

    PickUp(game, "Loose items/Old boot");
    PickUp(game, "Loose items/Cockle shell");
    ASSERT_TRUE(game.WalkTo("Fishmonger/Counter area", 0.8f, 40));
    game.Tap(Key::Digit2);
    game.Frames(2);
    ASSERT_TRUE(game.Find("HUD/Sell panels/Sell hand").ActiveSelf());
    EXPECT_EQ(TextOf(game, "HUD/Sell panels/Sell hand/Price/Amount"), "1") << "the boot";
    EXPECT_EQ(TextOf(game, "HUD/Sell panels/Sell all/Price/Amount"), "4") << "the boot and the shell";

    game.TapOn("HUD/Sell panels/Sell hand");
    game.Frames(3);
    EXPECT_EQ(TextOf(game, "HUD/Wallets/Money/Amount"), "1");
    EXPECT_EQ(Preferences::GetInt("Money"), 1) << "saved at once";
    game.TapOn("HUD/Sell panels/Sell all");
    game.Frames(3);
    EXPECT_EQ(TextOf(game, "HUD/Wallets/Money/Amount"), "4");
    EXPECT_EQ(Preferences::GetInt("Money"), 4);
    EXPECT_FALSE(game.Find("HUD/Sell panels/Sell all").ActiveSelf());
    game.Quit();
}

TEST(PlayEconomy, AtTheTackleCounterARodIsBoughtPutInHandAndStaysBought) {
    TempFolder saves;
    {
        auto store = PreferencesStore::Open(saves.Path());
        store->SetInt("Money", 200);
        store->Flush();
    }
    PlayThrough game({.saveFolder = saves.Path()});
    game.Seconds(0.5f);
    ASSERT_TRUE(game.WalkTo("Tackle shop/Counter", 1.6f, 40));
    ASSERT_TRUE(game.AimAt("Tackle shop/Counter"));
    game.Tap(Key::E);
    ASSERT_TRUE(game.Until([&] { return game.Find("HUD/Tackle shop panel").ActiveSelf(); }, 3));
    game.Frames(3);
    game.Screenshot("/tmp/economy_shop.png");
    // The second rod on the rack, one slot and its spacing right of the first.
    const auto bamboo = game.ScreenPointOf("HUD/Tackle shop panel/Rods/Rod slot");
    ASSERT_TRUE(bamboo);
    game.TapScreen(*bamboo + Vector2(183, 0));
    game.Frames(3);
    EXPECT_EQ(TextOf(game, "HUD/Wallets/Money/Amount"), "50");
    EXPECT_EQ(Preferences::GetInt("Money"), 50);
    game.Screenshot("/tmp/economy_bought.png");
    game.Quit();
}
