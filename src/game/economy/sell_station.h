#pragma once

#include <algorithm>
#include <memory>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/audio/sound_presets.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/items_volume.h"
#include "game/inventory/selected_volume_controller.h"

/// Turns stacks into Money: prices a stack, empties it, pays the price into the Money wallet and
/// announces the sale.
class SellStation : public Component {
public:
    float sellTaskBonusMultiplier = 1.5f;  ///< Kept for content; no sale reads it.
    /// After each sale at this station.
    Event<> OnSellAnythingEvent;

    static void Describe(Type<SellStation>& type);

    /// After each sale at any station.
    static Event<>& OnAnyStationSellAnythingEvent();
    /// After each sale, with the definition and the number of items sold.
    static Event<std::shared_ptr<const ItemConfig>, int>& OnSoldItemCountEvent();

    /// The price of the whole stack, or 0 for items that cannot be sold. The stack must be valid.
    static int GetCostForItems(const ItemsVolume& itemsVolume);
    /// Refused only for a stack that is empty or cannot be sold (or, with the flag, is kept out of
    /// selling everything); any other sale completes, whatever its price.
    bool TrySellItems(ItemsVolume& itemsVolume, int& sellCost, bool ignoreDontSellAllObjects);
    bool TrySellItems(ItemsVolume& itemsVolume, bool ignoreDontSellAllObjects);
};

/// The player's side of selling: the station the player stands at, and what the stack in hand or the
/// whole inventory would bring there.
class PlayerSeller : public Component {
public:
    Ref<Inventory::SelectedVolumeController> selectedVolumeController;
    Ref<Inventory::InventoryPresenter> inventoryPresenter;  ///< The inventory that selling everything walks.

    Event<> OnSellStationUpdatedEvent;
    Event<> OnInHandProductsUpdatedEvent;
    Event<> OnAnyProductUpdatedEvent;

    static void Describe(Type<PlayerSeller>& type);

    SellStation* GetStation() const { return _sellStation.Get(); }
    void SetSellStation(SellStation* sellStation);
    /// Clears the station only when it is the current one.
    void ReSetSellStation(const SellStation* sellStation);

    bool CanSellItems(const ItemsVolume* items, int& sellCost, bool excludeThoseThatCantBeSoldAll) const;
    bool CanSellItemsInHand(int& sellCost) const;
    bool CanSellItemsInHand() const;
    void TrySellItemsInHand();
    bool CanSellAnyItemsAllowedToSellAll() const;
    int GetSellAllItemsCost() const;
    /// Once any stack is worth something, sells every stack that selling everything takes, each in a
    /// sale of its own, those worth nothing included.
    void TrySellAllPossibleItems();

private:
    void OnCreate() override;
    ItemsVolume* HeldStack() const;

    Ref<SellStation> _sellStation;
};

/// Tells the player's seller which station's collider the player's contact volume is in.
class PlayerSellStationDetector : public Component {
public:
    Ref<PlayerSeller> playerSeller;

    static void Describe(Type<PlayerSellStationDetector>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Plays a sound at its station at each sale.
class SellStationSounds : public Component {
public:
    Ref<SellStation> sellStation;
    std::shared_ptr<SoundPresetBase> sellSound;

    static void Describe(Type<SellStationSounds>& type);
    void PlaySellSound();

private:
    void OnEnable() override;
    void OnDisable() override;
};
