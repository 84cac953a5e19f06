/*
 * Sets up the game that the fishing tests share and gives them short calls for what a player does.
 * A start builds the content files, then the scene, then looks up the components, and runs one
 * frame before the test goes on. Every start throws away the game before it, so pointers and
 * references taken earlier must not be used afterwards. The calls that press keys or move the eye
 * run frames themselves, and those frames count toward the wait for a bite.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "game/fishing/fishing_items.h"
#include "game/fishing/fishing_manager.h"
#include "game/fishing/fishing_mini_game.h"
#include "game/interaction/player_crosshair.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/selected_volume_controller.h"
#include "game/inventory/selected_volume_use_controller.h"
#include "support/test_game.h"

/// An eye that looks along +z at water 5 m away, a rod slot holding two rods (one of 10 % luck, one of
/// 50 %), a bag of three slots for the catch and a hand that uses its item on E. The water yields perch
/// or, rarely and more so with luck, a golden koi. The fishing waits 2 s and asks for 3 clicks.
class FishingScene : public ::testing::Test {
protected:
    // The same ids go into the content text and into the checks, so a test can tell what was
    // caught by comparing config ids.
    inline static const std::string RodId = "6b0f3c2e-9a41-4d7e-8b15-2c3d4e5f6a70";
    inline static const std::string LuckyRodId = "1e7d2a90-4b3c-4f1a-9e8d-7c6b5a493827";
    inline static const std::string PerchId = "8d2b5e40-1c63-4f90-ad37-4e5f6a7b8c92";
    inline static const std::string KoiId = "9e3c6f51-2d74-4a01-be48-5f6a7b8c9da3";
    inline static const std::string BootId = "a0f4d7e2-3e85-4b12-8f59-6a7b8c9d0eb4";

    // Luck scales both entries of the table. With the rod of 10 % the perch weighs 90 * (1 - 0.5 *
    // 0.1) = 85.5 and the koi 10 * (1 + 1 * 0.1) = 11, so the perch's share ends at 85.5 / 96.5 =
    // 0.886. With 50 % it is 67.5 / 82.5 = 0.818. Tests choose their draws around these borders,
    // so changing a number here moves them.
    static TestGame::Files Files() {
        return {
            {"ItemConfigs/rod.yaml",
             "FishingRodConfig: {ID: " + RodId +
                 ", PublicName: Rod, StackSize: 1, Parameters: {LuckPercents: 10}}\n"},
            {"ItemConfigs/lucky_rod.yaml", "FishingRodConfig: {ID: " + LuckyRodId +
                                               ", PublicName: Lucky rod, StackSize: 1,"
                                               " Parameters: {LuckPercents: 50}}\n"},
            {"ItemConfigs/perch.yaml", "FishItemConfig: {ID: " + PerchId +
                                           ", PublicName: Perch, SizeInMetersRange: [0.2, 0.4],"
                                           " SizeCausingPriceFluctuation: 2, PriceConfig: {BasePrice: 6}}\n"},
            {"ItemConfigs/koi.yaml", "FishItemConfig: {ID: " + KoiId +
                                         ", PublicName: Golden koi, SizeInMetersRange: [0.5, 0.9],"
                                         " PriceConfig: {BasePrice: 300}}\n"},
            {"ItemConfigs/boot.yaml", "ItemConfig: {ID: " + BootId + ", PublicName: Old boot}\n"},
            {"tables/water.yaml",
             "ItemsProbabilities:\n"
             "  percentBuffOnMaxLuck: 1\n"
             "  percentDebuffOnMaxLuck: 0.5\n"
             "  ProbabilitiesList:\n"
             "    - {Probability: 90, ProbabilityTarget: ItemConfigs/perch.yaml,"
             " LuckDebuff: true}\n"
             "    - {Probability: 10, ProbabilityTarget: ItemConfigs/koi.yaml,"
             " LuckBuff: true}\n"},
        };
    }

    // Returned as text that ends with a newline, so a test can append more top-level objects. Both
    // ranges have equal ends, which fixes the wait and the clicks whatever is drawn.
    static std::string Scene() {
        return R"(
- name: Eye
  components:
    PlayerCrosshair: {rayCastSettings: {originTransform: Eye, distance: 20, layerMask: [0]}}
- name: Water
  position: [0, 0, 5]
  components:
    BoxCollider: {size: [10, 10, 0.2]}
    FishingSurface: {CatchItemsProbabilities: tables/water.yaml}
- name: Hand
  components:
    SelectedVolumeController: {inventoryPresenter: Bag}
    SelectedVolumeUseController: {selectedVolumeController: Hand, keyCode: E, touchAxis: Use}
    TouchBindings: {buttons: [{name: Use, keys: [E]}]}
- name: Rods
  components:
    InventoryPresenter: {dontSaveLoad: true, _inventorySize: 2,
                         _testItems: [{itemConfig: ItemConfigs/rod.yaml}, {itemConfig: ItemConfigs/lucky_rod.yaml}]}
- name: Bag
  components:
    InventoryPresenter: {dontSaveLoad: true, _inventorySize: 3}
- name: Fishing
  components:
    FishingMiniGameManager: {}
    FishingInputManager: {}
    FishingManager:
      fishingMiniGameManager: Fishing
      fishInventory: Bag
      selectedVolumeController: Hand
      fishingCrosshair: Eye
      timeBeforeFishCatchRange: [2, 2]
      timesToClickRange: [3, 3]
)";
    }

    std::unique_ptr<TestGame> game;
    // These point into the current scene without owning anything. Each start sets them again.
    Inventory::SelectedVolumeController* hand = nullptr;
    Inventory::InventoryPresenter* rods = nullptr;
    Inventory::InventoryPresenter* bag = nullptr;
    FishingManager* manager = nullptr;
    FishingMiniGameManager* miniGame = nullptr;
    SceneObject* eye = nullptr;

    void SetUp() override { Start(Scene()); }

    /// `saved` holds texts that the save folder has under their keys before the scene starts.
    void Start(const std::string& scene, const TestGame::Files& extra = {},
               const TestGame::Files& saved = {}) {
        // The old game has to be gone before the new one is made. Assigning the new one alone
        // would construct it while the old one still lived, and both would share the current world
        // and the static events.
        game.reset();
        TestGame::Files files = Files();
        // An extra file with the path of a standard one replaces it, which lets a test change a
        // single item.
        for (const auto& [path, text] : extra) files[path] = text;
        game = std::make_unique<TestGame>(files);
        // Has to come after the game is created and before the scene is built, so that components
        // find the saved texts when they load.
        for (const auto& [key, text] : saved) Preferences::SetString(key, text);
        game->Build(scene);
        auto find = [](const char* name) { return World::Current().Find(name); };
        hand = find("Hand")->GetComponent<Inventory::SelectedVolumeController>();
        rods = find("Rods")->GetComponent<Inventory::InventoryPresenter>();
        bag = find("Bag")->GetComponent<Inventory::InventoryPresenter>();
        manager = find("Fishing")->GetComponent<FishingManager>();
        miniGame = find("Fishing")->GetComponent<FishingMiniGameManager>();
        eye = find("Eye");
        game->Frames(1);
    }

    // Gives the slot's own volume by reference. In an empty slot the volume is there, but its item
    // is null.
    const std::shared_ptr<ItemsVolume>& Slot(Inventory::InventoryPresenter& inventory, int index) {
        return inventory.GetSlotData(index).ItemsVolume();
    }
    // The slot must hold a rod: an empty one would dereference null, and another kind of item
    // makes the cast throw `std::bad_cast`.
    FishingRodInstance& Rod(int index = 0) {
        return dynamic_cast<FishingRodInstance&>(*Slot(*rods, index)->ItemInstance());
    }
    // Puts the slot's own volume into the hand and not a copy, so the hand notices when the slot's
    // content changes. The frame lets the fishing take up the new rod before the test casts.
    void HoldRod(int index = 0) {
        hand->SetNewVolume(Slot(*rods, index));
        game->Frames(1);
    }
    // Takes two frames, one for the press and one for the release, so the key is up again for the
    // next call.
    void Press(Key key) {
        Input::Post({.kind = InputEvent::Kind::KeyDown, .key = key});
        game->Frames(1);
        Input::Post({.kind = InputEvent::Kind::KeyUp, .key = key});
        game->Frames(1);
    }
    void Click() { Press(Key::Mouse0); }
    /// Casts with the use key and waits out the bite.
    void CastAndWait() {
        Press(Key::E);
        // Long enough for the fixed wait of 2 s, with a few frames to spare. A test that widens
        // the range needs its own count.
        game->Frames(130);
    }
    // Turns the eye away from the water and runs a frame, so the crosshair has the new aim on
    // return.
    void LookAway() {
        eye->GetTransform().SetLocalEulerAngles({0, 180, 0});
        game->Frames(1);
    }
    int CountInBag() {
        int count = 0;
        // The 3 is the size of the bag in the scene text and has to change with it.
        for (int i = 0; i < 3; ++i) count += Slot(*bag, i)->Count;
        return count;
    }
};
