#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/held_objects/held_inventory.h"
#include "game/held_objects/item_base.h"
#include "game/held_objects/item_physics.h"
#include "support/probe.h"
#include "support/test_game.h"

// A hand on a player, with a drop point two metres ahead that throws along its forward direction, and
// two floating buoys to carry.
namespace HeldContent {
using namespace Scripts::Inventory;

inline TestGame::Files Files() {
    return {
        {"held/both_arms.yaml", "ItemHandleType: {typeName: Both arms}\n"},
        {"held/one_hand.yaml", "ItemHandleType: {typeName: One hand}\n"},
    };
}

inline const std::string Hand = R"(
- name: Player
  components:
    Inventory: {}
    InventoryItemTransformController: {inHandParent: Player/Hand, dropItemPositionTransform: Player/Drop}
    InventoryItemRenderController:
      {inHandRenderLayer: 8, inHandUiRenderLayer: 9, outOfHandRenderLayer: 0, outOfHandUiRenderLayer: 5}
    InventoryItemThrower: {throwDirection: Player/Drop, throwForce: 6}
    InventoryItemHandlingMediator: {defaultHandler: Player/Hand}
    InventoryItemController:
      inventory: Player
      itemTransformController: Player
      inventoryItemThrower: Player
      inventoryItemRenderController: Player
      inventoryItemHandlingMediator: Player
  children:
    - name: Hand
      position: [0, 1.5, 0.5]
      components: {InventoryItemHandlerDefault: {itemsParentTransform: Player/Hand}}
    - name: Drop
      position: [0, 1, 2]
      rotation: [0, 90, 0]
)";

/// A buoy that floats where it is put, at x, with these ItemBase fields and further components.
inline std::string Buoy(const std::string& name, float x, const std::string& itemBase = "{}",
                        const std::string& extra = "") {
    return "- name: " + name + "\n  position: [" + std::to_string(x) +
           ", 0.5, 0]\n  components:\n    SphereCollider: {radius: 0.3}\n    Rigidbody: {mass: 2, "
           "useGravity: "
           "false}\n    Interactive: {}\n    ItemPhysics: {colliders: [" +
           name + "]}\n    ItemBase: " + itemBase + "\n" + extra;
}

/// By path from the roots, else by name anywhere: a held object hangs under the hand.
inline SceneObject& Find(const std::string& name) {
    if (SceneObject* object = World::Current().Find(name)) return *object;
    for (Transform* transform : World::Current().FindObjectsOfType<Transform>())
        if (transform->Object().Name() == name) return transform->Object();
    throw std::runtime_error("no object " + name);
}
inline ItemBase& Item(const std::string& name) { return *Find(name).GetComponent<ItemBase>(); }
inline Inventory& HandOf(const std::string& name = "Player") { return *Find(name).GetComponent<Inventory>(); }

/// Notes what the hand and its objects announce, and what each listener saw at that moment.
inline void Listen(Inventory& hand, const std::vector<ItemBase*>& items, const Lifetime& owner) {
    auto& journal = Probe::Journal();
    hand.OnPickedUp.Subscribe(owner, [&journal, &hand](ItemBase& item) {
        journal.push_back("picked up " + item.Name() + (hand.GetCurrentItem() == &item ? " (in hand)" : ""));
    });
    hand.OnReleased.Subscribe(owner, [&journal, &hand](ItemBase& item) {
        journal.push_back("released " + item.Name() + (hand.GetCurrentItem() ? "" : " (hand empty)"));
    });
    for (ItemBase* item : items) {
        item->OnPickUpEvent.Subscribe(owner, [&journal, item] {
            journal.push_back(item->Name() + " pick-up" + (item->GetIsPickedUp() ? " (held)" : ""));
        });
        item->OnReleaseEvent.Subscribe(owner, [&journal, item] {
            journal.push_back(item->Name() + " release" + (item->GetIsPickedUp() ? " (held)" : ""));
        });
    }
}
}  // namespace HeldContent
