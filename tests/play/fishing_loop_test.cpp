#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/player_data.h"
#include "game/economy/items_shop.h"
#include "game/economy/sell_station.h"
#include "game/economy/shop_slots.h"
#include "game/fishing/equipment.h"
#include "game/fishing/fish_collection.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/rod_hand_view.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/item_instance.h"
#include "support/bag_contents.h"
#include "support/island_steps.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace {

const InventoryModel& Bag() { return PlayerData::InventoryPresenter()->GetModel(); }

/// Fish and, now and then, junk.
int CatchesInBag() {
    int caught = 0;
    for (const auto& slot : Bag().Slots()) caught += slot->ItemsVolume()->Count;
    return caught;
}

/// What the fishmonger pays for everything in the bag.
int BagWorth() {
    int worth = 0;
    for (const auto& slot : Bag().Slots())
        if (slot->ItemsVolume()->Count > 0) worth += SellStation::GetCostForItems(*slot->ItemsVolume());
    return worth;
}

bool BagFull() {
    for (const auto& slot : Bag().Slots())
        if (slot->ItemsVolume()->Count == 0) return false;
    return true;
}

std::set<std::string> KindsCollected() {
    const auto& ids = FishCollectionManager::Instance()->CollectedFishIDs();
    return {ids.begin(), ids.end()};
}

/// The IDs of what the shop has sold, in its display order.
std::vector<std::string> Purchased(const SceneObject& shopObject) {
    const auto* shop = shopObject.GetComponent<ItemsShop>();
    std::vector<std::string> ids;
    for (const ItemCost& entry : shop->ShopItems)
        if (shop->IsItemPurchased(entry)) ids.push_back(entry.ItemConfig->ID);
    return ids;
}

/// Plays the whole loop either by keyboard and mouse or by touch alone; every step goes through the
/// inputs of that one way of playing, and the play-through fails on any input of the other.
class FishingLoop : public ::testing::TestWithParam<bool> {
protected:
    static constexpr int RodAndFloatPrice = 150 + 300;
    /// Beside the barrel at the fishmonger's counter's left, just clear of it.
    static constexpr Vector3 BeforeTheBarrel{-9.11f, 1.2f, -52.02f};

    bool ByTouch() const { return GetParam(); }

    std::unique_ptr<PlayThrough> Start() {
        auto started = std::make_unique<PlayThrough>(PlayThrough::Options{
            .saveFolder = saves.Path(),
            .inputs = ByTouch() ? PlayThrough::Inputs::Touch : PlayThrough::Inputs::KeysAndMouse});
        started->Seconds(0.5f);
        if (!ByTouch()) {
            started->Tap(Key::Tab);
            started->Frames(2);
        }
        return started;
    }

    std::string Shown(const std::string& name) const {
        return game->Find(name).GetComponent<Text>()->GetText();
    }
    int Money() const { return std::stoi(Shown("HUD/Wallets/Money/Amount")); }
    bool Shows(const std::string& name) const { return game->Find(name).ActiveInHierarchy(); }

    /// Presses an interface element where it shows: a tap, or the free cursor moved there and clicked.
    void Press(const SceneObject& element) {
        ASSERT_TRUE(element.ActiveInHierarchy()) << element.Name() << " shows";
        const Vector2 at = element.GetComponent<RectTransform>()->ScreenRect().Center();
        if (ByTouch()) {
            game->TapScreen(at);
            return;
        }
        ASSERT_NE(Input::GetCursorLockMode(), CursorLockMode::Locked)
            << element.Name() << ": the cursor is free";
        game->MoveMouse(at - Input::MousePosition());
        game->Frames(1);
        game->Click();
    }
    void Press(const std::string& name) { Press(game->Find(name)); }

    /// One action: by touch its button on the screen, by keys its key.
    void Act(const SceneObject& button, Key key) {
        if (ByTouch())
            Press(button);
        else
            game->Tap(key);
        game->Frames(2);
    }
    void Act(const std::string& button, Key key) { Act(game->Find(button), key); }

    void Interact() { Act("Walking controls/Interact slot/Interact button", Key::E); }

    /// Takes the bag's slot (0 to 8) in hand.
    void Hold(int slot) {
        Act(game->Find("HUD/Inventory/Bag").GetTransform().Child(slot).Object(),
            static_cast<Key>(static_cast<int>(Key::Digit2) + slot));
    }

    /// Walks from mark to mark, round the buildings. A sell panel frees the cursor, and then the
    /// mouse cannot look: by keys the player first steps back out of it.
    bool WalkAlong(const std::vector<Vector3>& places) {
        if (!ByTouch() && Input::GetCursorLockMode() != CursorLockMode::Locked) {
            game->Press(Key::S);
            game->Until([] { return Input::GetCursorLockMode() == CursorLockMode::Locked; }, 3);
            game->Release(Key::S);
        }
        return game->WalkAlong(places);
    }

    SceneObject& Mark(const Vector3& at) {
        SceneObject& mark = World::Current().CreateObject("Mark " + std::to_string(++_marks));
        mark.GetTransform().SetPosition(at);
        return mark;
    }

    std::string Where() const {
        const Vector3 at = game->View().GetTransform().Position();
        return std::to_string(at.x) + ", " + std::to_string(at.z);
    }

    bool Reeling() const { return Shows("Fishing HUD/Reel/Panel"); }

    void ReelIn() {
        for (int click = 0; click < 12 && Reeling(); ++click) {
            if (ByTouch())
                game->TapScreen(game->ScreenSize() * Vector2(0.5f, 0.55f));
            else
                game->Click();
        }
        EXPECT_FALSE(Reeling()) << "at most ten clicks land it";
        game->Frames(2);
    }

    /// Casts where the crosshair is, waits for the bite and reels the fish in; with a picture's name,
    /// takes it once the float is out on the water.
    void Catch(const std::string& picture = {}) {
        const int before = CatchesInBag();
        Interact();
        if (!picture.empty()) {
            game->Seconds(1.2f);
            game->Screenshot(pictures / (prefix + picture));
        }
        ASSERT_TRUE(game->Until([&] { return Reeling(); }, 7)) << "a bite";
        ReelIn();
        EXPECT_EQ(CatchesInBag(), before + 1) << "the catch is in the bag";
    }

    /// Auto fishing plays on until the bag and the wallet together pay for the new rod and float.
    void FishUntilTheTackleIsAffordable() {
        Act("Fishing HUD/Auto fishing", Key::F);
        ASSERT_TRUE(Shows("Fishing HUD/Auto fishing/On")) << "auto fishing is on";
        const int money = Money();
        const bool enough =
            game->Until([&] { return money + BagWorth() >= RodAndFloatPrice || BagFull(); }, 300);
        ASSERT_TRUE(enough && money + BagWorth() >= RodAndFloatPrice)
            << "worth " << BagWorth() << " before the bag filled";
        Act("Fishing HUD/Auto fishing", Key::F);
        EXPECT_FALSE(Shows("Fishing HUD/Auto fishing/On")) << "auto fishing is off";
        // A cast that was running goes on to its end; a bite that comes is reeled in by hand.
        game->Until([&] { return !FishingManager::Instance()->IsFishing() || Reeling(); }, 6);
        ReelIn();
    }

    /// Sells the stack in slot 0 over the counter: the price on the panel is what the wallet gains.
    void SellInHand() {
        Hold(0);
        ASSERT_TRUE(Shows("HUD/Sell panels/Sell hand")) << "at the counter, a fish in hand";
        const int price = std::stoi(Shown("HUD/Sell panels/Sell hand/Price/Amount"));
        const int money = Money();
        const int stack = Bag().Slots()[0]->ItemsVolume()->Count;
        const int caught = CatchesInBag();
        game->Screenshot(pictures / (prefix + "2_at_the_counter.png"));
        Press("HUD/Sell panels/Sell hand");
        game->Frames(3);
        EXPECT_EQ(CatchesInBag(), caught - stack) << "the stack in hand is sold";
        EXPECT_GT(price, 0);
        EXPECT_EQ(Money(), money + price);
    }

    void SellAll() {
        ASSERT_TRUE(Shows("HUD/Sell panels/Sell all"));
        const int price = std::stoi(Shown("HUD/Sell panels/Sell all/Price/Amount"));
        EXPECT_EQ(price, BagWorth());
        const int money = Money();
        Press("HUD/Sell panels/Sell all");
        game->Frames(3);
        EXPECT_EQ(CatchesInBag(), 0) << "all sold";
        EXPECT_EQ(Money(), money + price);
    }

    /// From in front of the barrel, one fish of the stack in slot 1 thrown into its mouth.
    void ThrowOneIntoTheBarrel() {
        const auto& stack = Bag().Slots()[1]->ItemsVolume();
        ASSERT_GT(stack->Count, 0) << "a second stack to throw from";
        const int count = stack->Count;
        const int price = stack->ItemInstance()->GetCost();
        const int money = Money();
        Hold(1);
        // The mouth is close below the eye: aimed at through a point beyond it, on the same line, a
        // small turn of the view does not swing the aim off it.
        const Vector3 eye = game->View().GetTransform().Position();
        const Vector3 mouth = game->Find("Fishmonger/Barrel/Mouth").GetTransform().Position();
        ASSERT_TRUE(game->AimAt(Mark(eye + (mouth - eye) * 4.f).Name())) << "down into the barrel";
        Act("Walking controls/Drop button", Key::Q);
        ASSERT_TRUE(game->Until([&] { return Money() > money; }, 3)) << "the barrel pays, from " << Where();
        EXPECT_EQ(Money(), money + price) << "for one fish";
        EXPECT_EQ(stack->Count, count - 1);
        game->Frames(12);
        EXPECT_EQ(Shown("Fishmonger/Barrel/Mouth/Income text"), "+" + std::to_string(price));
        game->Screenshot(pictures / (prefix + "3_the_barrel_pays.png"));
    }

    /// At the tackle shop's counter, presses a slot of a shelf ("Rods" or "Floats"); the ID of its item.
    std::string Buy(const std::string& shelf, int slot) {
        const SceneObject& element =
            game->Find("HUD/Tackle shop panel/" + shelf).GetTransform().Child(slot).Object();
        const std::string id = element.GetComponent<ItemSlotUi>()->ItemConfig()->ID;
        Press(element);
        game->Frames(2);
        EXPECT_TRUE(element.GetTransform().Find("Bought")->Object().ActiveInHierarchy()) << id << " bought";
        EXPECT_TRUE(element.GetTransform().Find("Equipped")->Object().ActiveInHierarchy()) << id << " in use";
        return id;
    }

    TempFolder saves;
    int _marks = 0;
    const PictureFolder pictures;
    std::unique_ptr<PlayThrough> game;
    std::string prefix = ByTouch() ? "touch_" : "keys_";
};

TEST_P(FishingLoop, FromNothingToABoughtRodAndFloatWithMoneyPurchasesCollectionAndBagKeptOverARestart) {
    game = Start();
    EXPECT_EQ(Money(), 0) << "a new player";
    EXPECT_EQ(BagContents(), std::vector<std::string>(9, ""));

    for (int fish = 0; fish < 3 && !HasFatalFailure(); ++fish) Catch();
    ASSERT_EQ(CatchesInBag(), 3);
    game->Screenshot(pictures / (prefix + "1_three_fish.png"));
    FishUntilTheTackleIsAffordable();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(game->WalkAlong({{0, 1.2f, -54.54f}}, 3)) << "down the pier";
    ASSERT_TRUE(WalkAlong(IslandSteps::ToTheFishmongersCounter))
        << "off the pier's end and across the beach to the fishmonger's counter, at " << Where();
    game->Seconds(0.3f);
    EXPECT_FALSE(Shows("Markers/Fishmonger marker")) << "its marker is put away at the counter";
    SellInHand();
    ASSERT_TRUE(WalkAlong({BeforeTheBarrel})) << "a few steps aside to the barrel, at " << Where();
    ThrowOneIntoTheBarrel();
    ASSERT_TRUE(WalkAlong({IslandSteps::ToTheFishmongersCounter.back()}))
        << "back to the counter, at " << Where();
    game->Seconds(0.3f);
    SellAll();
    const int earned = Money();
    ASSERT_GE(earned, RodAndFloatPrice);

    ASSERT_TRUE(WalkAlong({{-3, 1.2f, -50}, {-4, 1.2f, -44}, {3, 1.2f, -48.04f}, {6.1f, 1.2f, -48.04f}}))
        << "to the tackle shop's counter, at " << Where();
    ASSERT_TRUE(game->AimAt("Tackle shop/Counter"));
    Interact();
    game->Seconds(1);
    ASSERT_TRUE(Shows("HUD/Tackle shop panel")) << "the shelves are open";
    const std::string rod = Buy("Rods", 1);
    const std::string bobber = Buy("Floats", 1);
    EXPECT_EQ(Money(), earned - RodAndFloatPrice);
    EXPECT_EQ(ActiveFishingRodManager::Instance()->SelectedRod()->ID, rod);
    EXPECT_EQ(ActiveBobberManager::Instance()->SelectedBobber()->ID, bobber);
    game->Screenshot(pictures / (prefix + "4_bought_a_rod_and_a_float.png"));
    Act("HUD/View close button", Key::Escape);
    game->Seconds(0.5f);
    EXPECT_FALSE(Shows("HUD/Tackle shop panel"));

    ASSERT_TRUE(WalkAlong({{0, 1.2f, -50}, {0, 1.2f, -64}})) << "onto the pier, at " << Where();
    ASSERT_TRUE(game->AimAt(Mark({14, 0, -70}).Name())) << "the water beside the pier";
    Act(game->Find("HUD/Inventory/Rod slot").GetTransform().Child(0).Object(), Key::Digit1);
    const auto* inHand = PlayerData::ItemsHandObject()->GetComponentInChildren<FishingRodItem3DView>();
    ASSERT_NE(inHand, nullptr) << "a rod in hand";
    EXPECT_EQ(inHand->GetFishingRodInstance()->Config->ID, rod) << "the new rod in hand";
    Catch("5_the_new_rod_and_float.png");
    EXPECT_EQ(FishingManager::Instance()->CurrentRod()->Config->ID, rod) << "the catch was on the new rod";
    const auto* onTheLine = PlayerData::ItemsHandObject()->GetTransform().Find("Rod/Float/Bob/Look/Bobber");
    ASSERT_NE(onTheLine, nullptr) << "a float on the line";
    EXPECT_EQ(onTheLine->Object().GetComponent<MeshRenderer>()->model,
              Resources::Load("models/tackle/bobber_slim.glb"))
        << "the slim float on the line";

    const std::vector<std::string> bag = BagContents();
    const int money = Money();
    const auto rods = Purchased(game->Find("Tackle shop/Rods"));
    const auto floats = Purchased(game->Find("Tackle shop/Floats"));
    EXPECT_EQ(rods, std::vector<std::string>{rod});
    EXPECT_EQ(floats, std::vector<std::string>{bobber});
    const auto kinds = KindsCollected();
    EXPECT_GE(kinds.size(), 3u);
    game->Quit();
    game.reset();

    game = Start();
    game->Frames(3);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(BagContents(), bag);
    EXPECT_EQ(KindsCollected(), kinds);
    EXPECT_EQ(Purchased(game->Find("Tackle shop/Rods")), rods);
    EXPECT_EQ(Purchased(game->Find("Tackle shop/Floats")), floats);
    game->Screenshot(pictures / (prefix + "6_after_a_restart.png"));
}

INSTANTIATE_TEST_SUITE_P(Play, FishingLoop, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByTouch" : "ByKeysAndMouse"; });
}  // namespace
