/*
 * Checks shops that sell each item once and remember the purchases under a preference key.
 * ShopGame builds a wallet and two shops and records what the shop and the wallet announce in one
 * list, so that the order of paying, recording and saving can be compared. The second shop shows
 * that purchases are kept per shop. Starting another ShopGame on an earlier save folder exercises
 * loading.
 */
#include "game/economy/items_shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy_content.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "game/economy/currency_wallet.h"

namespace {
// The perch is listed twice in the first shop, at 30 and at 5, so a purchase shows which entry
// sets the price. The eel is free.
const std::string Shops = R"(
- name: Tackle
  components:
    ItemsShop:
      saveKey: RodShop
      ShopItems:
        - {ItemConfig: ItemConfigs/perch.yaml, Cost: 30}
        - {ItemConfig: ItemConfigs/eel.yaml, Cost: 0}
        - {ItemConfig: ItemConfigs/perch.yaml, Cost: 5}
- name: Other
  components:
    ItemsShop:
      saveKey: OtherShop
      ShopItems: [{ItemConfig: ItemConfigs/perch.yaml, Cost: 10}]
)";

struct ShopGame {
    TestGame game;
    ItemsShop* shop = nullptr;
    ItemsShop* other = nullptr;
    Lifetime listener;
    std::vector<std::string> heard;

    explicit ShopGame(const std::filesystem::path& saveFolder = {})
        : game(EconomyContent::Files(), {}, saveFolder) {
        game.Build(EconomyContent::WalletYaml);
        game.Build(Shops);
        shop = World::Current().Find("Tackle")->GetComponent<ItemsShop>();
        other = World::Current().Find("Other")->GetComponent<ItemsShop>();
        // The handlers are attached before the first frame, so that an announcement made while the
        // stored purchases load is recorded too.
        shop->OnUpdatedEvent.Subscribe(listener, [this] { heard.push_back("updated"); });
        shop->OnItemPurchased.Subscribe(listener, [this](const std::shared_ptr<ItemConfig>& item) {
            // Adds what is stored at this very moment, which shows whether the purchase was saved
            // before or after the event.
            heard.push_back(item->PublicName + " bought, saved " + Preferences::GetString("RodShop", "none"));
        });
        MoneyWallet::OnBalanceUpdatedEvent().Subscribe(listener, [this] {
            heard.push_back("balance " + std::to_string(MoneyWallet::Instance()->GetBalance()));
        });
        game.Frames(1);
    }
};
}  // namespace

TEST(ItemsShop, APurchasePaysFirstThenRecordsAnnouncesSavesAndAnnouncesAgain) {
    ShopGame play;
    EXPECT_EQ(play.heard, std::vector<std::string>{}) << "nothing saved: the load announces nothing";
    const auto perch = EconomyContent::Definition("perch");
    MoneyWallet::Instance()->SetBalance(29);
    // SetBalance itself announces a balance, and that entry must not mix with those of the
    // purchase.
    play.heard.clear();
    play.shop->TryPurchaseItem(perch);
    EXPECT_EQ(play.heard, std::vector<std::string>{}) << "too little Money";

    MoneyWallet::Instance()->SetBalance(30);
    play.heard.clear();
    play.shop->TryPurchaseItem(perch);
    // The wallet pays 30 first, the item is announced while nothing is stored yet, and the last
    // update follows.
    EXPECT_EQ(play.heard, (std::vector<std::string>{"balance 0", "Perch bought, saved none", "updated"}))
        << "the first entry's price counts";
    EXPECT_TRUE(play.shop->IsItemPurchased(perch.get()));
    EXPECT_EQ(Preferences::GetString("RodShop"), "[\n    \"" + EconomyContent::PerchId + "\"\n]");

    MoneyWallet::Instance()->SetBalance(100);
    // The balance of 100 would cover the price again, so the unchanged amount shows that the shop
    // refuses an item it has already sold.
    play.shop->TryPurchaseItem(perch);
    EXPECT_EQ(MoneyWallet::Instance()->GetBalance(), 100) << "bought once only";
    EXPECT_FALSE(play.other->IsItemPurchased(perch.get())) << "each shop keeps its own purchases";
    play.shop->TryPurchaseItem(EconomyContent::Definition("boot"));
    EXPECT_EQ(MoneyWallet::Instance()->GetBalance(), 100) << "not for sale here";

    MoneyWallet::Instance()->SetBalance(0);
    play.shop->TryPurchaseItem(EconomyContent::Definition("eel"));
    EXPECT_TRUE(play.shop->IsItemPurchased(EconomyContent::Definition("eel").get())) << "free with nothing";

    play.game.Stop();
    // The new game starts from the files the first one left. Loading a stored list announces one
    // update, and the items are looked up afresh from the definitions, not through the old
    // pointers.
    ShopGame again(play.game.SaveFolder());
    EXPECT_EQ(again.heard, std::vector<std::string>{"updated"});
    EXPECT_TRUE(again.shop->IsItemPurchased(EconomyContent::Definition("perch").get()));
    EXPECT_TRUE(again.shop->IsItemPurchased(EconomyContent::Definition("eel").get()));
}

TEST(ItemsShop, AStoredListThatCannotBeReadIsKeptAsideBeforeTheNextPurchaseWritesTheKey) {
    // The texts fail in different ways, among them a list with an entry that is not a string, an
    // object in place of a list, and text that ends too early.
    const std::string damaged[] = {"[\"a1b2\", 7]", "{\"ID\": 1}", "[\"cut", ""};
    for (const std::string& text : damaged) {
        // This game only plants the text in a save folder; it is stopped before the next one opens
        // the same folder.
        TestGame first(EconomyContent::Files());
        Preferences::SetString("RodShop", text);
        first.Stop();

        // The capture must exist before ShopGame, because the error is logged while the shop loads
        // during construction.
        LogCapture capture;
        ShopGame play(first.SaveFolder());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "the saved purchases 'RodShop' cannot be read"))
            << text;
        MoneyWallet::Instance()->SetBalance(30);
        play.shop->TryPurchaseItem(EconomyContent::Definition("perch"));
        // The purchase has overwritten the main key by now, so the copy under the second key is
        // what still holds the old text, unchanged.
        EXPECT_EQ(Preferences::GetString("RodShop.unreadable"), text);
        EXPECT_TRUE(play.shop->IsItemPurchased(EconomyContent::Definition("perch").get()));
    }
}
