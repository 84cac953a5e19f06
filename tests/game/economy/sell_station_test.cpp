/*
 * Sells fish at a station inside a built scene and checks the order of the sale's events, which
 * stacks are left out and how the price panels follow. The fixture places the player at x = -20,
 * outside both station triggers, so a test has to move it before anything can be sold. Sales go
 * through a panel's button or straight through the seller, and the results are read back from the
 * bag, the wallet and the panel texts. The event order is recorded as plain strings in one shared
 * list.
 */
#include "game/economy/sell_station.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "economy_content.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/economy/currency_wallet.h"
#include "game/economy/sell_panels.h"

namespace {
using Inventory::InventoryPresenter;
using Inventory::SelectedVolumeController;

/// A player with a bag, a hand and both sell panels, beside two station colliders, A and B, that
/// overlap between x = 1 and x = 2.
class SellTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the listener goes first, then the list its
    // callbacks write to, and the game last.
    TestGame game{EconomyContent::Files()};
    std::vector<std::string> heard;
    Lifetime listener;
    InventoryPresenter* bag = nullptr;
    SelectedVolumeController* hand = nullptr;
    PlayerSeller* seller = nullptr;
    SellStation* stationA = nullptr;

    void SetUp() override {
        game.Build(EconomyContent::WalletYaml);
        // Each trigger is 4 wide around its centre: A covers x = -2 to 2 and B, centred at 3,
        // covers 1 to 5. With its radius of 0.2 the player touches A alone at x = 0, both at 1.5
        // and B alone at 3.
        game.Build(R"(
- name: Station A
  components:
    BoxCollider: {isTrigger: true, size: [4, 4, 4]}
    SellStation: {}
- name: Station B
  position: [3, 0, 0]
  components:
    BoxCollider: {isTrigger: true, size: [4, 4, 4]}
    SellStation: {}
- name: Player
  position: [-20, 0, 0]
  components:
    SphereCollider: {radius: 0.2}
    Rigidbody: {isKinematic: true}
    InventoryPresenter: {_inventorySize: 4, dontSaveLoad: true}
    SelectedVolumeController: {inventoryPresenter: Player}
    PlayerSeller: {selectedVolumeController: Player, inventoryPresenter: Player}
    PlayerSellStationDetector: {playerSeller: Player}
- name: Panels
  components:
    PlayerSellHandItemsUi: {playerSeller: Player, sellCurrentUi: Panels/Hand, sellCurrentButton: Panels/Hand,
                            sellCurrentCost: Panels/Hand/Cost}
    PlayerSellAllUi: {playerSeller: Player, sellAllUi: Panels/All, sellAllButton: Panels/All,
                      sellAllCost: Panels/All/Cost}
  children:
    - {name: Hand, components: {Button: {}}, children: [{name: Cost, components: {Text: {}}}]}
    - {name: All, components: {Button: {}}, children: [{name: Cost, components: {Text: {}}}]}
)");
        SceneObject& player = *World::Current().Find("Player");
        bag = player.GetComponent<InventoryPresenter>();
        hand = player.GetComponent<SelectedVolumeController>();
        seller = player.GetComponent<PlayerSeller>();
        stationA = World::Current().Find("Station A")->GetComponent<SellStation>();
        game.Frames(2);
    }

    void Put(const std::string& name, int count) {
        bag->AddItem(ItemAmount(EconomyContent::Definition(name), count));
    }
    // The hand is given the slot's own volume, so a sale from the hand is expected to empty that
    // slot of the bag.
    void Hold(int slot) { hand->SetNewVolume(bag->GetSlotData(slot).ItemsVolume()); }
    // Setting the position does not itself name a station; the frames afterwards let the triggers
    // notice who entered and who left before a test reads the result.
    void MovePlayer(float x) {
        World::Current().Find("Player")->GetTransform().SetPosition({x, 0, 0});
        game.Frames(3);
    }
    int Balance() const { return MoneyWallet::Instance()->GetBalance(); }
    bool Shown(const char* panel) const { return World::Current().Find(panel)->ActiveSelf(); }
    std::string CostText(const char* panel) const {
        return World::Current().Find(panel)->GetComponent<Text>()->GetText();
    }
    // Call this after the bag is filled and the player has moved, or the list also holds events
    // from the setup. The balance is read inside the callback, so its line shows the amount at the
    // moment of that event.
    void ListenToTheSale() {
        bag->OnSlotUpdatedEvent.Subscribe(listener, [this](InventorySlotData&) { heard.push_back("slot"); });
        hand->OnActiveVolumeUpdatedEvent.Subscribe(listener, [this] { heard.push_back("hand"); });
        MoneyWallet::OnBalanceUpdatedEvent().Subscribe(
            listener, [this] { heard.push_back("balance " + std::to_string(Balance())); });
        SellStation::OnAnyStationSellAnythingEvent().Subscribe(listener, [this] { heard.push_back("any"); });
        stationA->OnSellAnythingEvent.Subscribe(listener, [this] { heard.push_back("station"); });
        SellStation::OnSoldItemCountEvent().Subscribe(listener, [this](auto definition, int count) {
            heard.push_back(definition->PublicName + " x" + std::to_string(count));
        });
    }
};
}  // namespace

// Three perch at 12 each make the $36. The bag holds nothing else, so the hand panel and the panel
// for everything show the same price.
TEST_F(SellTest, TheStackInHandSellsInOrderAndThePanelsFollow) {
    Put("perch", 3);
    Hold(0);
    EXPECT_FALSE(Shown("Panels/Hand")) << "no station, no sale";
    EXPECT_EQ(seller->GetSellAllItemsCost(), 0);

    MovePlayer(0);
    ASSERT_EQ(seller->GetStation(), stationA);
    EXPECT_TRUE(Shown("Panels/Hand"));
    EXPECT_EQ(CostText("Panels/Hand/Cost"), "$36");
    EXPECT_EQ(CostText("Panels/All/Cost"), "$36");

    ListenToTheSale();
    World::Current().Find("Panels/Hand")->GetComponent<Button>()->Press();
    // The slot and the hand are updated before the money arrives, and the station events follow
    // the deposit. Listeners to a sale can therefore rely on both the bag and the balance being up
    // to date.
    EXPECT_EQ(heard, (std::vector<std::string>{"slot", "hand", "balance 36", "any", "station", "Perch x3"}));
    EXPECT_TRUE(bag->GetSlotData(0).ItemsVolume()->IsEmpty());
    EXPECT_FALSE(Shown("Panels/Hand"));
    EXPECT_FALSE(Shown("Panels/All"));
}

// The pearl goes into slot 0 and the weed into slot 1, the order in which they are put in; the
// calls to Hold depend on that.
TEST_F(SellTest, StacksThatCannotBeSoldOrAreKeptOutOfSellingEverythingStay) {
    Put("pearl", 1);
    Put("weed", 2);
    MovePlayer(0);
    Hold(1);
    EXPECT_FALSE(Shown("Panels/Hand")) << "weed cannot be sold";
    // Called directly because the panel is hidden: the seller itself has to refuse the stack,
    // whatever the panel shows.
    seller->TrySellItemsInHand();
    EXPECT_EQ(bag->GetSlotData(1).ItemsVolume()->Count, 2);

    EXPECT_FALSE(Shown("Panels/All")) << "the pearl sells only from the hand";
    EXPECT_EQ(seller->GetSellAllItemsCost(), 0);
    Hold(0);
    EXPECT_EQ(CostText("Panels/Hand/Cost"), "$50");
    seller->TrySellItemsInHand();
    EXPECT_EQ(Balance(), 50);
}

// Boots are worth 0, so alone they give a total of 0 and nothing is sold. Once an eel worth 10
// joins them the sale goes ahead and takes the boots along, while the pearl adds nothing to the
// $10 and stays in slot 2.
TEST_F(SellTest, SellingEverythingStartsAtOneWorthwhileStackAndSellsTheWorthlessToo) {
    Put("boot", 2);
    MovePlayer(0);
    seller->TrySellAllPossibleItems();
    EXPECT_EQ(bag->GetSlotData(0).ItemsVolume()->Count, 2) << "nothing worth anything, nothing sold";
    EXPECT_FALSE(Shown("Panels/All"));

    Put("eel", 1);
    Put("pearl", 1);
    EXPECT_TRUE(Shown("Panels/All"));
    EXPECT_EQ(CostText("Panels/All/Cost"), "$10");
    ListenToTheSale();
    World::Current().Find("Panels/All")->GetComponent<Button>()->Press();
    std::vector<std::string> deposits;
    // Keeps the deposits and the sold counts and drops the plain slot, hand and station lines.
    // What remains shows one deposit for each stack, in slot order, and that the boots raise a
    // balance event although they add 0.
    for (const std::string& line : heard)
        if (line.starts_with("balance") || line.find(" x") != std::string::npos) deposits.push_back(line);
    EXPECT_EQ(deposits, (std::vector<std::string>{"balance 0", "Boot x2", "balance 10", "Eel x1"}));
    EXPECT_EQ(bag->GetSlotData(2).ItemsVolume()->Count, 1) << "the pearl stays";
}

// A price past 2147483647 is held at that value instead of wrapping to a negative one. This is
// checked for a single slot, for the sum over the bag and for the balance after the sale.
TEST_F(SellTest, PricesAndTheTotalStopAtTheLimitOfABalance) {
    Put("gold", 3);
    Put("gold", 64);
    MovePlayer(0);
    constexpr int Max = std::numeric_limits<int>::max();
    EXPECT_EQ(SellStation::GetCostForItems(*bag->GetSlotData(0).ItemsVolume()), Max);
    EXPECT_EQ(seller->GetSellAllItemsCost(), Max);
    seller->TrySellAllPossibleItems();
    EXPECT_EQ(Balance(), Max);
}

// One station is remembered, not a list of those the player is in. Going back from 1.5 to 0 leaves
// B, and A is not entered anew, so no station is left; going on from 1.5 to 3 leaves A, which is
// not the remembered one.
TEST_F(SellTest, ThePlayerIsAtTheStationEnteredLastUntilLeavingThatOne) {
    auto* stationB = World::Current().Find("Station B")->GetComponent<SellStation>();
    MovePlayer(0);
    EXPECT_EQ(seller->GetStation(), stationA);
    MovePlayer(1.5f);
    EXPECT_EQ(seller->GetStation(), stationB);
    MovePlayer(0);
    EXPECT_EQ(seller->GetStation(), nullptr) << "leaving B clears the station though the player is in A";
    MovePlayer(1.5f);
    MovePlayer(3);
    EXPECT_EQ(seller->GetStation(), stationB) << "leaving A keeps B";
}
