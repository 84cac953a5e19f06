/*
 * Runs the inventory presenter inside a test game and records what it tells the outside. Bag
 * builds a scene with a listener and a presenter, the listener counts the presenter's events, and
 * items dropped into the world end up in drops. Start can be called again in the middle of a test
 * to restart the game on the same save folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/type.h"
#include "game/inventory/inventory_presenter.h"
#include "item_content.h"
#include "support/temp_folder.h"

/// Counts what an inventory says from before its creation on.
class InventoryListener : public Component {
public:
    Ref<Inventory::InventoryPresenter> presenter;
    int slotUpdates = 0;
    int initialized = 0;

    static void Describe(Type<InventoryListener>& type) {
        type.Field("presenter", &InventoryListener::presenter);
    }

private:
    void OnCreate() override {
        presenter->OnSlotUpdatedEvent.Subscribe(*this, [this](InventorySlotData&) { ++slotUpdates; });
        presenter->OnInitializedEvent.Subscribe(*this, [this] { ++initialized; });
    }
};

/// A real game with the test items, a save folder that outlives restarts, and a world that notes
/// every item dropped into it.
class PresenterTest : public ::testing::Test {
protected:
    std::vector<Inventory::WorldItemDrop> drops;
    bool worldAccepts = true;
    // Declared before game, so the folder is still there when the last game is destroyed.
    TempFolder saves;
    std::unique_ptr<TestGame> game;

    void SetUp() override { Start(); }

    void Start(TestGame::Files extra = {}) {
        game.reset();
        TestGame::Files files = ItemContent::Files();
        // merge keeps entries that already exist, so extra adds files but cannot replace one from
        // ItemContent.
        files.merge(extra);
        game = std::make_unique<TestGame>(
            files, [](TypeRegistry& registry) { registry.Component<InventoryListener>("InventoryListener"); },
            saves.Path());
        // A drop is noted even when worldAccepts is false and it is refused; drops is not cleared
        // on a restart.
        Inventory::InventoryItemsDropper::SetWorldItemMaker([this](const Inventory::WorldItemDrop& drop) {
            drops.push_back(drop);
            return worldAccepts;
        });
    }

    /// A bag at (1, 2, 3) with its dropper and a listener; `fields` go to the presenter.
    Inventory::InventoryPresenter& Bag(const std::string& fields = "") {
        // The fields are spliced in after the save key: "_inventorySize: 1" ends up as
        // {itemsDropper: Bag, saveKey: Bag, _inventorySize: 1}.
        SceneObject& root = game->Build(
            "- name: Listener\n"
            "  components: {InventoryListener: {presenter: Bag}}\n"
            "- name: Bag\n"
            "  position: [1, 2, 3]\n"
            "  components:\n"
            "    InventoryItemsDropper: {itemThrowForce: 5}\n"
            "    InventoryPresenter: {itemsDropper: Bag, saveKey: Bag" +
            (fields.empty() ? "" : ", " + fields) + "}\n");
        _listener = root.GetComponent<InventoryListener>();
        return *_listener->presenter;
    }
    // Valid after Bag and until the next Start, which destroys the game that owns the component.
    InventoryListener& Listener() { return *_listener; }

    static std::shared_ptr<ItemsVolume> Stack(const std::string& name, int count) {
        return std::make_shared<ItemsVolume>(ItemContent::Definition(name)->CreateInstance(), count);
    }
    static std::vector<int> Counts(Inventory::InventoryPresenter& bag) {
        std::vector<int> counts;
        for (const auto& slot : bag.GetModel().Slots()) counts.push_back(slot->ItemsVolume()->Count);
        return counts;
    }

private:
    InventoryListener* _listener = nullptr;
};
