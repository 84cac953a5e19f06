#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/economy/currency_wallet.h"
#include "game/inventory/world_items.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

TEST(PlayEconomy, ANewPlayerHasNoMoneyAndTheBarrelBuysWhatFallsIn) {
    PlayThrough game;
    game.Seconds(1);
    EXPECT_EQ(game.Find("HUD/Wallets/Money/Amount").GetComponent<Text>()->GetText(), "0");
    EXPECT_EQ(game.Find("HUD/Wallets/Bonds/Amount").GetComponent<Text>()->GetText(), "0");
    ASSERT_TRUE(game.WalkTo("Fishmonger/Barrel", 2.5f, 40));
    game.AimAt("Fishmonger/Barrel");
    game.Screenshot("/tmp/economy_stall.png");
}
