/*
 * Checks that a fresh game shows 0 in both wallets and keeps the sell panel away, and that half a
 * second of play has stored no Money key.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "support/play_through.h"

TEST(PlayEconomy, ANewPlayerSeesNoMoneyAndNoBondsAndHasNothingSaved) {
    PlayThrough game;
    game.Seconds(0.5f);
    EXPECT_EQ(game.Find("HUD/Wallets/Money/Amount").GetComponent<Text>()->GetText(), "0");
    EXPECT_EQ(game.Find("HUD/Wallets/Bonds/Amount").GetComponent<Text>()->GetText(), "0");
    EXPECT_FALSE(game.Find("HUD/Sell panels/Sell hand").ActiveSelf()) << "away from the counter";
    EXPECT_FALSE(Preferences::HasKey("Money"));
    game.Quit();
}
