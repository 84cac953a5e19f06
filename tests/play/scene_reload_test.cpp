/*
 * Taps F5 thirty times and, after each reload, compares a census of the live objects with the one
 * taken before the first. Each census is taken with the pause panel opened by Escape, so the
 * counts can be compared as whole maps. The addresses of three lasting objects, noted at the
 * start, must still be the same at the end.
 */
#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/scene/scene_object.h"
#include "game/ads/ads_manager.h"
#include "game/app/dev_helper.h"
#include "game/app/pause.h"
#include "game/economy/currency_wallet.h"
#include "support/census.h"
#include "support/play_through.h"

TEST(SceneReload, ThirtyReloadsByTheDeveloperKeyLeaveOneOfEachLastingThingAndNoStaleSubscriber) {
    PlayThrough game;
    // Counted with the pause panel open, so that its language buttons count too.
    game.Tap(Key::Escape);
    game.Frames(1);
    const auto first = Census();
    ASSERT_EQ(first.at("language buttons"), 4u);
    for (const char* single : {"money wallets", "bonds wallets", "developer helpers", "connection checkers",
                               "ads managers", "analytics managers", "scene loaders"})
        EXPECT_EQ(first.at(single), 1u) << single;
    DevHelper* const helper = DevHelper::Instance();
    MoneyWallet* const wallet = MoneyWallet::Instance();
    AdsManager* const ads = AdsManager::Instance();
    ASSERT_NE(helper, nullptr);

    for (int reload = 0; reload < 30; ++reload) {
        // The reference reads as false once its object is destroyed, so waiting for that proves
        // the old scene is gone before the new one is counted.
        const Ref<SceneObject> island = &game.Find("Developer");
        game.Tap(Key::F5);
        ASSERT_TRUE(game.Until([&] { return !island; }, 2)) << "reload " << reload;
        game.Frames(2);
        EXPECT_FALSE(PauseManager::IsPaused()) << "a reload ends the pause";
        game.Tap(Key::Escape);
        game.Frames(1);
        EXPECT_EQ(Census(), first) << "after reload " << reload + 1;
    }
    EXPECT_EQ(DevHelper::Instance(), helper);
    EXPECT_EQ(MoneyWallet::Instance(), wallet);
    EXPECT_EQ(AdsManager::Instance(), ads);
}
