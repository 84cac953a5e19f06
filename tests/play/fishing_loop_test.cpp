#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/player_data.h"
#include "game/fishing/fish_collection.h"
#include "game/inventory/inventory_presenter.h"
#include "support/bag_contents.h"
#include "support/picture_folder.h"
#include "support/play_through.h"
#include "support/temp_folder.h"

namespace {

/// Fish and, now and then, junk.
int CatchesInBag() {
    int caught = 0;
    for (const auto& slot : PlayerData::InventoryPresenter()->GetModel().Slots())
        caught += slot->ItemsVolume()->Count;
    return caught;
}

int KindsCollected() {
    return static_cast<int>(FishCollectionManager::Instance()->CollectedFishIDs().size());
}

/// Plays the whole loop either by keyboard and mouse or by touch alone; every step goes through the
/// inputs of that one way of playing.
class FishingLoop : public ::testing::TestWithParam<bool> {
protected:
    bool ByTouch() const { return GetParam(); }

    std::unique_ptr<PlayThrough> Start() {
        auto game = std::make_unique<PlayThrough>(PlayThrough::Options{.saveFolder = saves.Path()});
        game->Seconds(0.5f);
        if (!ByTouch()) {
            game->Tap(Key::Tab);
            game->Frames(2);
        }
        return game;
    }

    std::string Shown(const char* name) const { return game->Find(name).GetComponent<Text>()->GetText(); }
    std::string Money() const { return Shown("HUD/Wallets/Money/Amount"); }

    /// Presses an interface element where it shows: a tap, or the free cursor moved there and clicked.
    void Press(const SceneObject& element) {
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
    void Press(const char* name) {
        ASSERT_TRUE(game->Find(name).ActiveInHierarchy()) << name << " shows";
        Press(game->Find(name));
    }

    void Interact() {
        if (ByTouch())
            Press("Walking controls/Interact slot/Interact button");
        else
            game->Tap(Key::E);
    }

    /// Takes the bag's slot (0 to 8) in hand.
    void Hold(int slot) {
        if (ByTouch())
            Press(game->Find("HUD/Inventory/Bag").GetTransform().Child(slot).Object());
        else
            game->Tap(static_cast<Key>(static_cast<int>(Key::Digit2) + slot));
        game->Frames(2);
    }

    bool WalkTo(const std::string& name, float within) {
        return ByTouch() ? game->WalkByStickTo(name, within, 40) : game->WalkTo(name, within, 40);
    }

    /// Walks from mark to mark, round the buildings.
    bool WalkAlong(const std::vector<Vector3>& places) {
        for (const Vector3& at : places) {
            SceneObject& mark = World::Current().CreateObject("Walk mark " + std::to_string(++_marks));
            mark.GetTransform().SetPosition(at);
            if (!WalkTo(mark.Name(), 0.6f)) return false;
        }
        return true;
    }

    bool Reeling() const { return game->Find("Fishing HUD/Reel/Panel").ActiveInHierarchy(); }

    /// Casts where the crosshair is, waits for the bite and reels the fish in.
    void Catch() {
        const int before = CatchesInBag();
        Interact();
        ASSERT_TRUE(game->Until([&] { return Reeling(); }, 7)) << "a bite";
        for (int click = 0; click < 12 && Reeling(); ++click) {
            if (ByTouch())
                game->TapScreen(game->ScreenSize() * Vector2(0.5f, 0.55f));
            else
                game->Click();
        }
        EXPECT_FALSE(Reeling()) << "at most ten clicks land it";
        game->Frames(2);
        EXPECT_EQ(CatchesInBag(), before + 1) << "the catch is in the bag";
    }

    TempFolder saves;
    int _marks = 0;
    const PictureFolder pictures;
    std::unique_ptr<PlayThrough> game;
    std::string prefix = ByTouch() ? "touch_" : "keys_";
};

TEST_P(FishingLoop, CatchSellInHandSellAllAndFindMoneyCollectionAndBagAfterARestart) {
    game = Start();
    EXPECT_EQ(Money(), "0") << "a new player";
    EXPECT_EQ(BagContents(), std::vector<std::string>(9, ""));

    for (int fish = 0; fish < 3 && !HasFatalFailure(); ++fish) Catch();
    ASSERT_EQ(CatchesInBag(), 3);
    game->Screenshot(pictures / (prefix + "1_three_fish.png"));

    ASSERT_TRUE(WalkTo("Pier", 3)) << "down the pier";
    ASSERT_TRUE(WalkAlong({{-4, 1.2f, -44}, {-8.5f, 1.2f, -44.5f}, {-10.6f, 1.2f, -48.5f}}))
        << "to the fishmonger's counter";
    game->Seconds(0.3f);
    Hold(0);
    ASSERT_TRUE(game->Find("HUD/Sell panels/Sell hand").ActiveInHierarchy())
        << "at the counter, a fish in hand";
    game->Screenshot(pictures / (prefix + "2_at_the_counter.png"));
    const int firstStack = std::stoi(BagContents()[0].substr(BagContents()[0].find(" x") + 2));
    Press("HUD/Sell panels/Sell hand");
    game->Frames(3);
    EXPECT_EQ(CatchesInBag(), 3 - firstStack) << "the stack in hand is sold";
    int money = std::stoi(Money());
    EXPECT_GT(money, 0);

    if (CatchesInBag() > 0) {
        Press("HUD/Sell panels/Sell all");
        game->Frames(3);
        EXPECT_EQ(CatchesInBag(), 0) << "all sold";
        EXPECT_GT(std::stoi(Money()), money);
    }
    game->Screenshot(pictures / (prefix + "3_all_sold.png"));
    const std::vector<std::string> bag = BagContents();
    const std::string moneyLeft = Money();
    const int kinds = KindsCollected();
    EXPECT_GE(kinds, 1);
    game->Quit();
    game.reset();

    game = Start();
    game->Frames(3);
    EXPECT_EQ(Money(), moneyLeft);
    EXPECT_EQ(BagContents(), bag);
    EXPECT_EQ(KindsCollected(), kinds);
    game->Screenshot(pictures / (prefix + "4_after_a_restart.png"));
}

INSTANTIATE_TEST_SUITE_P(Play, FishingLoop, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByTouch" : "ByKeysAndMouse"; });
}  // namespace
