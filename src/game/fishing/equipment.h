#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/economy/items_shop.h"
#include "game/economy/shop_slots.h"
#include "game/fishing/fishing_items.h"
#include "game/inventory/inventory_presenter.h"

/// Keeps the selected rod and makes sure the rod inventory holds one of it. Every scene start selects
/// the default again.
class ActiveFishingRodManager : public Component {
public:
    Ref<ItemsShop> rodsShop;  ///< Whose sales decide which rods may be selected.
    Ref<Inventory::InventoryPresenter> rodInventory;
    int rodSlotIndex = 0;  ///< Its kind of item goes when a rod the inventory lacks is selected.
    std::shared_ptr<FishingRodConfig> defaultRod;
    bool selectRodOnPurchase = false;

    static void Describe(Type<ActiveFishingRodManager>& type);
    static ActiveFishingRodManager* Instance();

    const std::shared_ptr<FishingRodConfig>& SelectedRod() const { return _selectedRod; }
    /// Selects a rod that the shop does not sell or has sold; refuses anything else silently.
    void TrySelectRod(const std::shared_ptr<ItemConfig>& itemConfig);
    void ForceSelectRod(const std::shared_ptr<FishingRodConfig>& rod);
    bool IsRodEquipped(const ItemConfig* itemConfig) const;
    void Load() { ForceSelectRod(defaultRod); }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Load(); }

    std::shared_ptr<FishingRodConfig> _selectedRod;
    static Static<Ref<ActiveFishingRodManager>> _instance;
};

/// Keeps the selected bobber, whose luck every cast adds. Every scene start selects the default again.
class ActiveBobberManager : public Component {
public:
    Ref<ItemsShop> rodsShop;  ///< Whose sales decide which bobbers may be selected.
    std::shared_ptr<BobberConfig> defaultBobber;
    bool selectRodOnPurchase = false;

    static void Describe(Type<ActiveBobberManager>& type);
    static ActiveBobberManager* Instance();
    /// The selected bobber was set.
    static Event<>& OnUpdatedEvent();
    /// The selected bobber's luck as a fraction; 0 without a bobber manager.
    static float GetCurrentBobberLuck();

    const std::shared_ptr<BobberConfig>& SelectedBobber() const { return _selectedBobber; }
    void TrySelectBobber(const std::shared_ptr<ItemConfig>& itemConfig);
    void ForceSelectBobber(const std::shared_ptr<BobberConfig>& bobber);
    bool IsBobberEquipped(const ItemConfig* itemConfig) const;
    void Load() { ForceSelectBobber(defaultBobber); }

private:
    void OnCreate() override;
    void OnFirstFrame() override { Load(); }

    std::shared_ptr<BobberConfig> _selectedBobber;
    static Static<Ref<ActiveBobberManager>> _instance;
};

/// The equip part of a rod or bobber shop slot: a button that selects the slot's item, markers of
/// whether it is the selected one, and its luck.
template <typename Manager>
class EquipSlot : public Component {
public:
    Ref<ItemSlotUi> itemSlot;
    std::vector<Ref<SceneObject>> showIfEquipped;
    std::vector<Ref<SceneObject>> showIfNotEquipped;
    Ref<Text> luckText;

    template <typename Self>
    static void Describe(Type<Self>& type) {
        type.Required("itemSlot", &EquipSlot::itemSlot)
            .Field("showIfEquipped", &EquipSlot::showIfEquipped)
            .Field("showIfNotEquipped", &EquipSlot::showIfNotEquipped)
            .Field("luckText", &EquipSlot::luckText)
            .Operation("TryEquipSlotRod", &EquipSlot::TryEquipSlotRod)
            .Operation("UpdateUi", &EquipSlot::UpdateUi);
    }

    void TryEquipSlotRod();
    void UpdateUi();

private:
    void OnFirstFrame() override;
};

/// The equip part of a rod shop slot.
class FishingRodEquipSlot : public EquipSlot<ActiveFishingRodManager> {
public:
    static void Describe(Type<FishingRodEquipSlot>& type) { EquipSlot::Describe(type); }
};

/// The equip part of a bobber shop slot.
class BobberEquipSlot : public EquipSlot<ActiveBobberManager> {
public:
    static void Describe(Type<BobberEquipSlot>& type) { EquipSlot::Describe(type); }
};

/// Shows the selected bobber's model under its parent.
class BobberView : public Component {
public:
    Ref<Transform> bobberParent;

    static void Describe(Type<BobberView>& type);
    void UpdateCurrentBobber();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<BobberConfig> _currentBobber;
    Ref<SceneObject> _bobberViewObject;
};
