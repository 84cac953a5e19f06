/*
 * Builds the scene for the tests of the selected stack and offers helpers to reach its slots and
 * send it input. Start writes item configs and templates, creates the game, builds the objects and
 * then fetches the components into the pointers that the tests use. The scene text joins the hand
 * to the inventories by name: it takes items from the bag, while the number keys run through fish
 * and then bag. The input helpers post events and run the frames that let them take effect, so a
 * test can check the result right after a call.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "game/inventory/selected_volume_actions_input.h"
#include "game/inventory/selected_volume_controller.h"
#include "game/inventory/selected_volume_use_controller.h"
#include "item_content.h"

/// An item whose instance the use input acts on; it counts its uses.
class LureInstance : public ItemInstance, public IUseable {
public:
    using ItemInstance::ItemInstance;
    int uses = 0;
    int mainUses = 0;
    void Use() override { ++uses; }
    void OnMainUse() override { ++mainUses; }
};

class LureConfig : public ItemConfig {
public:
    static void Describe(Type<LureConfig>& type) { type.Inherit<ItemConfig>(); }
    std::shared_ptr<ItemInstance> CreateInstance() const override {
        // shared_from_this needs a config already held by a shared_ptr; on a plain local object it
        // would throw.
        return std::make_shared<LureInstance>(shared_from_this());
    }
};

/// A bag of six slots (the operations inventory, which the wheel moves through), a fish inventory of one
/// slot, and the hand with its use and action inputs; the world notes every item dropped into it.
class SelectionTest : public ::testing::Test {
protected:
    inline static const std::string LureId = "3c9a1b7e-2d4f-4e6a-8b0c-5d7e9f1a3b5c";
    inline static const std::string AnchorId = "7e5d3c1b-9a8f-4b6d-8e4c-2a0b9c8d7e6f";

    // Outlives the game, being declared before it, and is not cleared by Start.
    std::vector<Inventory::WorldItemDrop> drops;
    std::unique_ptr<TestGame> game;
    // These point into the game's scene and Start sets them anew, so a pointer or reference taken
    // before a restart must not be used after it.
    Inventory::SelectedVolumeController* hand = nullptr;
    SelectedVolumeUseController* use = nullptr;
    Inventory::SelectedVolumeActionsInput* actions = nullptr;
    Inventory::InventoryPresenter* bag = nullptr;
    Inventory::InventoryPresenter* fish = nullptr;

    void SetUp() override { Start(); }

    /// The wheel moves through `scrollInventories`; `invert` turns its direction round.
    void Start(const std::string& scrollInventories = "[Bag]", bool invert = false) {
        hand = nullptr;
        game.reset();
        TestGame::Files files = ItemContent::Files();
        // Assigning replaces an entry that ItemContent may already have under this path. The lure
        // is a LureConfig, so its instances are usable; its hand template is the one the shell
        // names as well, which lets a test switch items without switching models.
        files["ItemConfigs/lure.yaml"] =
            "LureConfig: {ID: " + LureId + ", PublicName: Lure, HandViewPrefab: templates/small_hand.yaml}\n";
        files["ItemConfigs/shell.yaml"] = "ItemConfig: {ID: " + ItemContent::ShellId +
                                          ", PublicName: Shell, HandViewPrefab: templates/small_hand.yaml}\n";
        files["templates/small_hand.yaml"] =
            "name: SmallHand\ncomponents: {Item3DView: {LocalPosition: [0, 1, 0], LocalScale: [2, 2, 2]}}\n";
        files["templates/slot.yaml"] =
            "name: Slot\n"
            "components:\n"
            "  Button: {}\n"
            "  SlotView: {_itemBlock: Block, _itemCountText: Block/Count, _itemDataText: Block/Data,\n"
            "             _selectedMark: Mark}\n"
            "  SelectableInventorySlotView: {slotView: ., showIfSelected: [Held], showIfNotSelected: "
            "[Free],\n"
            "                                slotButton: .}\n"
            "children:\n"
            "- {name: Block, children: [{name: Count, components: {Text: {}}}, {name: Data, components: "
            "{Text: {}}}]}\n"
            "- {name: Mark}\n"
            "- {name: Held}\n"
            "- {name: Free}\n";
        files["templates/crate_hand.yaml"] =
            "name: CrateHand\n"
            "components: {CrateItem3dView: {singleItemView: [A, B, C]}}\n"
            "children: [{name: A}, {name: B}, {name: C}]\n";
        // ForbidBeingDropped makes this the item that a throw must leave in its slot.
        files["ItemConfigs/anchor.yaml"] = "ItemConfig: {ID: " + AnchorId +
                                           ", PublicName: Anchor, ForbidBeingDropped: true,\n"
                                           "              HandViewPrefab: templates/crate_hand.yaml}\n";
        // The type has to be registered under the name that lure.yaml starts with, or that file
        // could not be read as a LureConfig.
        game = std::make_unique<TestGame>(
            files, [](TypeRegistry& registry) { registry.Asset<LureConfig>("LureConfig"); });
        Inventory::InventoryItemsDropper::SetWorldItemMaker([this](const Inventory::WorldItemDrop& drop) {
            drops.push_back(drop);
            return true;
        });
        // The test items fill the bag from slot 0: two pebbles, one lure and one anchor, with
        // slots 3 to 5 left empty; the fish inventory's one slot takes the shell. Neither
        // inventory uses a save, so a new start gives these contents again.
        SceneObject& root = game->Build(
            "- name: Hand\n"
            "  components:\n"
            "    SelectedVolumeController: {inventoryPresenter: Bag}\n"
            "    SelectedVolumeUseController: {selectedVolumeController: Hand, keyCode: E, touchAxis: Use}\n"
            "    SelectedVolumeActionsInput: {selectedVolumeController: Hand, scrollInventories: " +
            scrollInventories + ",\n" +
            "      throwButton: ThrowButton, throwKey: G, useKey: F, invertScrollDirection: " +
            (invert ? "true" : "false") +
            "}\n"
            "    CurrentItem3DView: {selectedVolumeController: Hand, currentItemModelParent: Hand}\n"
            "    SlotKeysInput: {selectedVolumeController: Hand, inventories: [Fish, Bag]}\n"
            "    TouchBindings: {buttons: [{name: Use, keys: [E]}, {name: Drop, keys: [G]}]}\n"
            "- {name: ThrowButton, components: {Button: {}}}\n"
            "- name: Name\n"
            "  components:\n"
            "    Text: {}\n"
            "    SelectedVolumeView: {selectedVolumeController: Hand, objectNameText: Name, objectNamePanel: "
            "Panel,\n"
            "                         objectNameOnScreenTime: 1, nameTextFadeOutTime: 0.5}\n"
            "    ThrowItemPossibleIndicator: {indicator: Indicator, selectedVolumeController: Hand}\n"
            "- {name: Panel}\n"
            "- {name: Indicator}\n"
            "- name: Bag\n"
            "  components:\n"
            "    InventoryItemsDropper: {}\n"
            "    InventoryPresenter:\n"
            "      itemsDropper: Bag\n"
            "      dontSaveLoad: true\n"
            "      _testItems: [{itemConfig: ItemConfigs/pebble.yaml, amount: 2},\n"
            "                   {itemConfig: ItemConfigs/lure.yaml}, {itemConfig: ItemConfigs/anchor.yaml}]\n"
            "- name: Fish\n"
            "  components:\n"
            "    InventoryPresenter: {dontSaveLoad: true, _inventorySize: 1,\n"
            "                         _testItems: [{itemConfig: ItemConfigs/shell.yaml}]}\n");
        hand = root.GetComponent<Inventory::SelectedVolumeController>();
        use = root.GetComponent<SelectedVolumeUseController>();
        actions = root.GetComponent<Inventory::SelectedVolumeActionsInput>();
        // Looked up by object name because the scene has two presenters, and a search by type
        // could not tell them apart.
        bag = World::Current().Find("Bag")->GetComponent<Inventory::InventoryPresenter>();
        fish = World::Current().Find("Fish")->GetComponent<Inventory::InventoryPresenter>();
        game->Frames(1);
    }

    // Refers to the slot's own pointer, so it is valid as long as the slot is; copy it to keep the
    // stack longer.
    const std::shared_ptr<ItemsVolume>& Slot(Inventory::InventoryPresenter& inventory, int index) {
        return inventory.GetSlotData(index).ItemsVolume();
    }
    // Needs the lure still in slot 1: once it is thrown, the slot has no instance to dereference,
    // and another kind of item makes the cast throw.
    LureInstance& Lure() { return dynamic_cast<LureInstance&>(*Slot(*bag, 1)->ItemInstance()); }

    /// Presses and releases a key over two frames.
    void Press(Key key) {
        Input::Post({.kind = InputEvent::Kind::KeyDown, .key = key});
        game->Frames(1);
        // The release gets its own frame, so the key is up again before the next Press and that
        // one counts as new.
        Input::Post({.kind = InputEvent::Kind::KeyUp, .key = key});
        game->Frames(1);
    }
    void Wheel(float steps) {
        Input::Post({.kind = InputEvent::Kind::Wheel, .delta = Vector2(0, steps)});
        game->Frames(1);
    }
};
