/*
 * Runs a small tackle counter, with shops, wallet, rod inventory, managers and shop screen, to
 * check how buying and selecting rods and bobbers changes what is equipped. The managers select a
 * default at the start, and a purchase or a selection then has to show up in the inventory, the
 * shop slots, the luck and the float's model. The fixture can start the whole game again on the
 * same save folder, which shows what lasts from one start to the next. Rods are read back by name,
 * one entry per item.
 */
#include "game/fishing/equipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "game/economy/currency_wallet.h"
#include "game/economy/shop_slots.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace {
using Inventory::InventoryPresenter;

// The number fills the last digit of the ID, so it has to be a single digit. Rods end in 0001 and
// up, bobbers in 0101 and up, which keeps the two kinds from sharing an ID.
std::string Rod(const std::string& number, int luck) {
    return "FishingRodConfig: {ID: 00000000-0000-4000-8000-00000000000" + number + ", PublicName: Rod " +
           number + ", StackSize: 3, Parameters: {LuckPercents: " + std::to_string(luck) + "}}\n";
}

std::string Bobber(const std::string& number, int luck) {
    return "BobberConfig: {ID: 00000000-0000-4000-8000-00000000010" + number + ", PublicName: Bobber " +
           number +
           ", HandViewPrefab: templates/float.yaml, Parameters: {LuckPercents: " + std::to_string(luck) +
           "}}\n";
}

const TestGame::Files Content = {
    {"ItemConfigs/rod1.yaml", Rod("1", 0)},
    {"ItemConfigs/rod2.yaml", Rod("2", 10)},
    {"ItemConfigs/rod3.yaml", Rod("3", 25)},
    {"ItemConfigs/rod4.yaml", Rod("4", 40)},
    {"ItemConfigs/bobber1.yaml", Bobber("1", 0)},
    {"ItemConfigs/bobber2.yaml", Bobber("2", 15)},
    {"templates/float.yaml", "name: Float\ncomponents: {Item3DView: {}}\n"},
    {"templates/rod_slot.yaml", R"(name: Rod slot
components:
  Button: {}
  ItemSlotUi: {slotButton: ., titleText: Title}
  ShopItemSlotUi: {itemSlot: ., costText: Cost, showIfPurchased: [Bought], showIfNotPurchased: [For sale]}
  FishingRodEquipSlot: {itemSlot: ., showIfEquipped: [Equipped], luckText: Luck}
children:
  - {name: Title, components: {Text: {}}}
  - {name: Cost, components: {Text: {}}}
  - {name: Luck, components: {Text: {}}}
  - {name: Bought}
  - {name: For sale}
  - {name: Equipped}
)"},
};

/// The tackle counter: rods 2 to 4 for sale (rod 1 is the free default and not listed), bobber 2 for
/// sale, a rod inventory of three slots and the shop screen of rods.
const std::string Counter = R"(
- name: Wallet
  components:
    MoneyWallet: {saveKey: Money, textPrefix: $}
- name: Rod shop
  components:
    ItemsShop:
      saveKey: RodShop
      ShopItems:
        - {ItemConfig: ItemConfigs/rod2.yaml, Cost: 10}
        - {ItemConfig: ItemConfigs/rod3.yaml, Cost: 20}
        - {ItemConfig: ItemConfigs/rod4.yaml, Cost: 40}
    InventoryPresenter: {_inventorySize: 3, saveKey: Rod}
    ActiveFishingRodManager: {rodsShop: Rod shop, rodInventory: Rod shop, defaultRod: ItemConfigs/rod1.yaml,
                              selectRodOnPurchase: true}
- name: Bobber shop
  components:
    ItemsShop: {saveKey: BobberShop, ShopItems: [{ItemConfig: ItemConfigs/bobber2.yaml, Cost: 5}]}
    ActiveBobberManager: {rodsShop: Bobber shop, defaultBobber: ItemConfigs/bobber1.yaml}
- name: Float holder
  position: [0, 2, 0]
  components:
    BobberView: {bobberParent: Float holder}
- name: Screen
  components:
    ShopItemSlotsProvider: {slotPrefab: templates/rod_slot.yaml, slotsParent: Screen}
    ItemsShopUi: {itemsShop: Rod shop, slotsProvider: Screen}
)";

// Gives null for a file that loads as something other than an item.
std::shared_ptr<ItemConfig> Item(const std::string& name) {
    return std::dynamic_pointer_cast<ItemConfig>(Resources::Load("ItemConfigs/" + name + ".yaml"));
}

class EquipmentTest : public ::testing::Test {
protected:
    // Declared before the game so that the folder outlives it.
    TempFolder saves;
    std::unique_ptr<TestGame> game;
    ItemsShop* rodShop = nullptr;
    InventoryPresenter* rods = nullptr;
    ActiveFishingRodManager* rodManager = nullptr;

    void SetUp() override { Start(); }
    void Start() {
        // The old game has to go before the new one is made. Plain assignment would build the new
        // one first, with both alive at once, while the tests reach the world, the wallet and the
        // managers through shared access points.
        game.reset();
        // The same save folder is passed each time, so a second Start finds what the first one
        // saved. The pointers below belong to the old world and have to be fetched again.
        game = std::make_unique<TestGame>(Content, nullptr, saves.Path());
        game->Build(Counter);
        rodShop = World::Current().Find("Rod shop")->GetComponent<ItemsShop>();
        rods = World::Current().Find("Rod shop")->GetComponent<InventoryPresenter>();
        rodManager = ActiveFishingRodManager::Instance();
        game->Frames(2);
    }
    /// The names of the rods in the inventory, one per item.
    std::vector<std::string> Rods() const {
        // A stack of three gives its name three times and an empty slot gives none, as the item is
        // not looked at when the count is 0.
        std::vector<std::string> names;
        for (const auto& slot : rods->GetModel().Slots())
            for (int i = 0; i < slot->ItemsVolume()->Count; ++i)
                names.push_back(slot->ItemsVolume()->ItemInstance()->Config->PublicName);
        return names;
    }
    // Counts in the order of the shop's list, not by rod number: slot 0 is rod 2 and slot 2 is rod
    // 4. An index past the end throws.
    SceneObject& Slot(int index) const {
        return World::Current()
            .Find("Screen")
            ->GetComponent<ShopItemSlotsProvider>()
            ->GetSlots()
            .at(index)
            ->Object();
    }
};

std::string TextIn(SceneObject& slot, const char* child) {
    for (Transform* node : slot.GetTransform().Children())
        if (node->Object().Name() == child) return node->Object().GetComponent<Text>()->GetText();
    // A child that is not found gives a text no test expects, so the comparison fails with a
    // readable message.
    return "?";
}

bool Shown(SceneObject& slot, const char* child) {
    for (Transform* node : slot.GetTransform().Children())
        if (node->Object().Name() == child) return node->Object().ActiveSelf();
    // A missing child gives the same answer as a hidden one.
    return false;
}
}  // namespace

TEST_F(EquipmentTest, TheShopScreenListsItsRodsAndAPressBuysAndEquipsOnce) {
    EXPECT_EQ(Rods(), std::vector<std::string>{"Rod 1"}) << "the default is selected and put in at the start";
    SceneObject& second = Slot(0);
    EXPECT_EQ(TextIn(second, "Title"), "Rod 2");
    EXPECT_EQ(TextIn(second, "Cost"), "$10");
    EXPECT_EQ(TextIn(second, "Luck"), "Luck - 10%");
    EXPECT_EQ(TextIn(Slot(2), "Title"), "Rod 4");
    EXPECT_TRUE(Shown(second, "For sale"));
    EXPECT_FALSE(Shown(second, "Equipped"));

    // 15 covers rod 2 at 10 and leaves 5, which is too little for rod 3 at 20.
    MoneyWallet::Instance()->SetBalance(15);
    second.GetComponent<Button>()->Press();
    EXPECT_EQ(MoneyWallet::Instance()->GetBalance(), 5);
    EXPECT_TRUE(Shown(second, "Bought"));
    EXPECT_TRUE(Shown(second, "Equipped"));
    EXPECT_EQ(Rods(), std::vector<std::string>{"Rod 2"});

    Slot(1).GetComponent<Button>()->Press();
    EXPECT_EQ(MoneyWallet::Instance()->GetBalance(), 5) << "too little Money for rod 3";
    EXPECT_TRUE(Shown(second, "Equipped"));
    // Rod 1 is selected first so that rod 2 is no longer equipped; the press then has something to
    // do and can show that no second payment is taken.
    rodManager->TrySelectRod(Item("rod1"));
    second.GetComponent<Button>()->Press();
    EXPECT_EQ(MoneyWallet::Instance()->GetBalance(), 5) << "a bought rod is equipped again for nothing";
    EXPECT_TRUE(rodManager->IsRodEquipped(Item("rod2").get()));
}

TEST_F(EquipmentTest, SelectingARodSwapsEveryItemOfTheOldKindForOneNewRod) {
    // Selecting is refused for a rod that the shop lists and that has not been bought. The default
    // is not listed, so it can be selected without a purchase.
    rodManager->TrySelectRod(Item("rod3"));
    EXPECT_TRUE(rodManager->IsRodEquipped(Item("rod1").get())) << "listed and not bought";
    rodManager->TrySelectRod(Item("bobber1"));
    EXPECT_TRUE(rodManager->IsRodEquipped(Item("rod1").get())) << "not a rod";

    // With the default already inside, there are five of rod 1 for stacks of three: slots of 3 and
    // 2, and rod 4 takes the third and last slot.
    rods->AddItem(ItemAmount(Item("rod1"), 4));  // three in the rod slot, two in the next
    rods->AddItem(ItemAmount(Item("rod4"), 1));
    Lifetime listener;
    int updates = 0;
    rodShop->OnUpdatedEvent.Subscribe(listener, [&] { ++updates; });
    rodManager->TrySelectRod(Item("rod1"));
    EXPECT_EQ(updates, 0) << "the selected rod again changes nothing";

    // The balance equals the price, which is enough. The purchase also equips the rod, since the
    // counter sets selectRodOnPurchase.
    MoneyWallet::Instance()->SetBalance(40);
    rodShop->TryPurchaseItem(Item("rod4"));
    EXPECT_TRUE(rodManager->IsRodEquipped(Item("rod4").get()));
    EXPECT_EQ(Rods(), (std::vector<std::string>{"Rod 1", "Rod 1", "Rod 1", "Rod 1", "Rod 1", "Rod 4"}))
        << "a rod the inventory holds already changes nothing in it";

    // Forcing skips the check for a purchase, as rod 2 was never bought. Rod 4 is the one
    // equipped, yet the five of rod 1 go and rod 4 stays, because selecting rod 4 had left the
    // inventory as it was.
    rodManager->ForceSelectRod(std::dynamic_pointer_cast<FishingRodConfig>(Item("rod2")));
    auto left = Rods();
    // Sorted so that the check does not depend on which slot the new rod lands in.
    std::ranges::sort(left);
    EXPECT_EQ(left, (std::vector<std::string>{"Rod 2", "Rod 4"})) << "every rod 1 goes, one rod 2 comes";
}

TEST_F(EquipmentTest, EachStartSelectsTheDefaultsAgain) {
    MoneyWallet::Instance()->SetBalance(10);
    rodShop->TryPurchaseItem(Item("rod2"));
    ASSERT_EQ(Rods(), std::vector<std::string>{"Rod 2"});
    // The purchase lasts over the new start, while the choice of rod and the rod in the inventory
    // go back to the default.
    Start();
    EXPECT_TRUE(rodManager->IsRodEquipped(Item("rod1").get()));
    EXPECT_EQ(Rods(), std::vector<std::string>{"Rod 1"});
    EXPECT_TRUE(rodShop->IsItemPurchased(Item("rod2").get()));
}

TEST_F(EquipmentTest, TheSelectedBobberGivesItsLuckAndItsModel) {
    auto& bobbers = *ActiveBobberManager::Instance();
    Transform& holder = World::Current().Find("Float holder")->GetTransform();
    ASSERT_EQ(holder.Children().size(), 1u);
    Transform* first = holder.Children()[0];
    EXPECT_EQ(first->Position(), Vector3(0, 2, 0));
    EXPECT_EQ(ActiveBobberManager::GetCurrentBobberLuck(), 0.f);

    bobbers.TrySelectBobber(Item("bobber2"));
    EXPECT_TRUE(bobbers.IsBobberEquipped(Item("bobber1").get())) << "listed and not bought";
    // Forced because bobber 2 has not been bought. Its 15 percent is given out as the fraction
    // 0.15.
    bobbers.ForceSelectBobber(std::dynamic_pointer_cast<BobberConfig>(Item("bobber2")));
    EXPECT_FLOAT_EQ(ActiveBobberManager::GetCurrentBobberLuck(), 0.15f);
    rodManager->ForceSelectRod(std::dynamic_pointer_cast<FishingRodConfig>(Item("rod2")));
    // A frame passes so that the old model is gone before the children are counted.
    game->Frames(1);
    ASSERT_EQ(holder.Children().size(), 1u) << "the old model goes, a rod leaves it alone";
    // The first model may no longer exist here, so its address is compared and nothing is read
    // through it.
    EXPECT_NE(holder.Children()[0], first);

    Destroy(bobbers);
    // No frame runs after Destroy, so the luck has to drop at once and not when the object is
    // finally removed.
    EXPECT_EQ(ActiveBobberManager::GetCurrentBobberLuck(), 0.f) << "a manager on its way out counts as none";
}
