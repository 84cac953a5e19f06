/*
 * Runs a small game for tests of items that lie in the world. SetUp starts the first run, and a
 * test calls Start again to restart: the old game is destroyed, a new one is built on the same
 * save folder, and the raw pointers are set to its scene. A pointer kept from the run before must
 * not be used after that. Stack makes items for the bag, Click picks them up from the world, and
 * Lying and Counts read the outcome on either side.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "game/inventory/containers.h"
#include "game/inventory/world_items.h"
#include "item_content.h"
#include "support/temp_folder.h"

/// A player with a bag of three slots that drops at (0, 1, 0), a containers manager with its panel, and
/// the saver of world items; the world items are the real ones, and the saves outlive restarts.
class WorldItemsTest : public ::testing::Test {
protected:
    inline static const std::string BuoyId = "6a1f0c2e-3b4d-4e5f-9a8b-7c6d5e4f3a2b";

    // Declared before the game and so destroyed after it: the last run still writes its saves
    // while it quits, and needs the folder then.
    TempFolder saves;
    std::unique_ptr<TestGame> game;
    Inventory::InventoryPresenter* bag = nullptr;
    Inventory::ContainersManager* containers = nullptr;
    SceneObject* panel = nullptr;

    void SetUp() override { Start(); }

    /// A fresh run on the same saves; `bagFields` go to the bag, and `savedWorldItems`, when given, is
    /// what the world items were saved as.
    void Start(const std::string& bagFields = "", TestGame::Files extra = {},
               const std::optional<std::string>& savedWorldItems = std::nullopt) {
        // The old run has to end first: it writes its saves on quitting, and the new run reads
        // them from the same folder.
        game.reset();
        TestGame::Files files = ItemContent::Files();
        files["ItemConfigs/buoy.yaml"] =
            "ItemConfig: {ID: " + BuoyId + ", PublicName: Buoy, WorldItemPrefab: templates/buoy.yaml}\n";
        files["templates/buoy.yaml"] = Loose("Buoy");
        files["templates/DefaultWorldItemObject.yaml"] = Loose("Loose item");
        files["templates/slot.yaml"] = "name: Slot\ncomponents: {SlotView: {}}\n";
        files["templates/boards.yaml"] = "name: Boards\n";
        // A merge keeps the entries already there, so an extra file under a path used above is
        // left out and the fixture's own stays.
        files.merge(extra);
        game = std::make_unique<TestGame>(files, nullptr, saves.Path());
        // Set after the old run's last write, which would replace it, and before Build creates the
        // saver that reads it.
        if (savedWorldItems) Preferences::SetString("WorldItems", *savedWorldItems);
        SceneObject& player = game->Build(
            "- name: Player\n"
            "  components:\n"
            "    PlayerData: {playerTransform: Player, inventoryPresenter: Player/Bag, containersManager: "
            "Player/Containers}\n"
            "  children:\n"
            "    - name: Bag\n"
            "      position: [0, 1, 0]\n"
            "      components:\n"
            "        InventoryItemsDropper: {itemThrowForce: 5}\n"
            "        InventoryPresenter: {itemsDropper: Player/Bag, saveKey: Bag, _inventorySize: 3" +
            (bagFields.empty() ? "" : ", " + bagFields) +
            "}\n"
            "    - name: Containers\n"
            "      components:\n"
            "        ContainersManagerView: {uiPanel: Player/Containers/Panel}\n"
            "        ContainersManager: {containersManagerView: Player/Containers, currentContainerView: "
            "Player/Containers/Panel, playerInventory: Player/Bag}\n"
            "      children:\n"
            "        - name: Panel\n"
            "          active: false\n"
            "          components:\n"
            "            SlotViewsProvider: {slotPrefab: templates/slot.yaml, slotsParent: "
            "Player/Containers/Panel}\n"
            "            InventoryView: {slotsProvider: Player/Containers/Panel}\n"
            "- name: Saver\n"
            "  components: {WorldItemsSaveLoad: {saveKey: WorldItems}}\n");
        bag = player.GetTransform().Find("Bag")->Object().GetComponent<Inventory::InventoryPresenter>();
        containers =
            player.GetTransform().Find("Containers")->Object().GetComponent<Inventory::ContainersManager>();
        panel = &player.GetTransform().Find("Containers/Panel")->Object();
        game->Frames(1);
    }

    /// A world item template that a click picks up and a throw pushes.
    static std::string Loose(const std::string& name) {
        // A dot refers to the object that holds the component, so each copy uses its own
        // Interactive and Rigidbody.
        return "name: " + name +
               "\n"
               "components:\n"
               "  SphereCollider: {radius: 0.2}\n"
               "  Rigidbody: {useGravity: false}\n"
               "  Interactive: {}\n"
               "  WorldItemObject: {interactive: ., physicsBody: .}\n";
    }

    /// The world items that are not on their way out, in order of creation.
    static std::vector<Inventory::WorldItemObject*> Lying() {
        std::vector<Inventory::WorldItemObject*> lying;
        // An object marked for destruction is still found until a frame removes it, so a picked-up
        // item has to be sorted out here.
        for (auto* item : FindObjectsOfType<Inventory::WorldItemObject>())
            if (!item->Object().IsBeingDestroyed()) lying.push_back(item);
        return lying;
    }

    static void Click(Inventory::WorldItemObject& item) {
        item.Object().GetComponent<Interactive>()->TryToInteract(InteractionData{});
    }

    static std::shared_ptr<ItemsVolume> Stack(const std::string& name, int count) {
        // Each call makes a new instance that the whole stack shares; two calls with the same name
        // give stacks of different instances.
        return std::make_shared<ItemsVolume>(ItemContent::Definition(name)->CreateInstance(), count);
    }
    static std::vector<int> Counts(Inventory::IInventoryPresenter& inventory) {
        std::vector<int> counts;
        // An empty slot still has a volume, with a count of 0, so three empty slots give {0, 0,
        // 0}.
        for (const auto& slot : inventory.GetModel().Slots()) counts.push_back(slot->ItemsVolume()->Count);
        return counts;
    }
};
