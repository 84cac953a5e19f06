/*
 * Plays through both kinds of ad in one session: a rewarded one the player taps for, then a timed
 * one that arrives by itself. The steps build on each other, since the later waits count on the
 * time already spent and the balance carries over.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/ads/ad_countdown.h"
#include "game/economy/currency_wallet.h"
#include "support/play_through.h"

namespace {
int Money() { return MoneyWallet::Instance()->GetBalance(); }
// The card is looked up by existence, so closing has to remove it, not just hide it.
bool AdShows() { return World::Current().Find("Ad card") != nullptr; }

/// Waits out the card's few seconds and closes it.
void CloseTheAd(PlayThrough& game) {
    // A failed assertion here leaves this helper but not the calling test.
    game.Seconds(5.5f);
    game.TapOn("Ad card/Card/Close");
    ASSERT_TRUE(game.Until([] { return !AdShows(); }, 1)) << "the card did not close";
}
}  // namespace

TEST(Ads, ARewardedAdPaysOnceAndCoolsDownAndTheTimedAdComesAfterItsWarningEvenWhilePaused) {
    PlayThrough game({.width = 854, .height = 480});
    game.Seconds(3.5f);
    EXPECT_FALSE(AdShows()) << "no ad at the start";

    game.TapOn("Ads/Rewarded ad/Button");
    ASSERT_TRUE(game.Until(AdShows, 1)) << "the rewarded ad did not show";
    EXPECT_EQ(Money(), 0) << "paid before the ad was seen";
    CloseTheAd(game);
    EXPECT_EQ(Money(), 100);
    EXPECT_FALSE(game.Find("Ads/Rewarded ad/Button").ActiveSelf()) << "the button does not cool down";
    EXPECT_TRUE(game.Find("Ads/Rewarded ad/Cooling").ActiveSelf());
    // Button is inactive during the cooldown, so the tap goes to what stands in its place.
    game.TapOn("Ads/Rewarded ad/Cooling");
    game.Seconds(1);
    EXPECT_FALSE(AdShows()) << "a cooling button showed an ad";
    EXPECT_EQ(Money(), 100) << "paid twice";

    // The cooldown runs in game time; the timed ad counts down in real time, also while paused.
    game.Wait(125);
    EXPECT_TRUE(game.Find("Ads/Rewarded ad/Button").ActiveSelf()) << "the cooldown did not end";
    game.Tap(Key::Escape);
    ASSERT_EQ(Time::TimeScale(), 0.f) << "the game did not pause";
    const SceneObject& warning = game.Find("Ads/Ad warning/Panel");
    // Comes to 156.5 seconds. With the earlier waits of 3.5, 5.5, 1 and 125 that makes 291.5, when
    // the warning must still be hidden.
    game.Wait(300 - 125 - 3.5f - 9 - 6);
    EXPECT_FALSE(warning.ActiveInHierarchy()) << "the warning came too early";
    EXPECT_FALSE(AdShows());
    ASSERT_TRUE(game.Until([&] { return warning.ActiveInHierarchy(); }, 5))
        << "no warning before the ad; " << AdsController::Instance()->TimeUntilInterstitial() << " s to go, "
        << (AdsController::Instance()->IsEnabled() ? "on" : "off");
    ASSERT_TRUE(game.Until(AdShows, 6)) << "the timed ad did not come while paused";
    // The ad must leave the pause as it found it.
    EXPECT_EQ(Time::TimeScale(), 0.f);
    CloseTheAd(game);
    EXPECT_EQ(Money(), 100) << "the timed ad pays nothing";
}
