/*
 * Carries a sale from walking up to a station through to payment. The detector's trigger callbacks
 * give PlayerSeller its current station, and PlayerSeller checks the held stack or the inventory
 * slots against it. The station then prices and empties a stack, pays the Money wallet and raises
 * its events, one of which plays the sound. PlayerSeller's checks demand a price above 0, while
 * the station itself also completes sales worth nothing.
 */
#include "game/economy/sell_station.h"

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/audio/sounds_player.h"
#include "game/economy/currency_wallet.h"

using ItemsVolumeExtensions::IsValidAndNotEmpty;

namespace {
// Dereferences the item instance and its definition unchecked, so callers must first know that the
// stack is valid.
const ItemPriceConfig& PriceOf(const ItemsVolume& stack) { return stack.ItemInstance()->Config->PriceConfig; }
}  // namespace

void SellStation::Describe(Type<SellStation>& type) {
    type.Field("sellTaskBonusMultiplier", &SellStation::sellTaskBonusMultiplier);
}

// One event shared by all stations, created at the first call, unlike OnSellAnythingEvent, which
// belongs to a single station.
Event<>& SellStation::OnAnyStationSellAnythingEvent() {
    static Static<Event<>> event;
    return *event;
}

Event<std::shared_ptr<const ItemConfig>, int>& SellStation::OnSoldItemCountEvent() {
    static Static<Event<std::shared_ptr<const ItemConfig>, int>> event;
    return *event;
}

int SellStation::GetCostForItems(const ItemsVolume& itemsVolume) {
    if (!PriceOf(itemsVolume).CanBeSold) return 0;
    // Unit price times count, held at the int limit: 4 items at 30 give 120, and 3000 items at
    // 1000000 give 2147483647.
    return MoneyMath::Multiply(itemsVolume.ItemInstance()->GetCost(), itemsVolume.Count);
}

bool SellStation::TrySellItems(ItemsVolume& itemsVolume, int& sellCost, bool ignoreDontSellAllObjects) {
    // Set before any check, so a refused sale reports 0.
    sellCost = 0;
    if (!IsValidAndNotEmpty(&itemsVolume) || !PriceOf(itemsVolume).CanBeSold) return false;
    if (ignoreDontSellAllObjects && PriceOf(itemsVolume).DontSellOnSellAll) return false;
    // Definition, count and price are all taken before Remove, because the emptied stack can no
    // longer tell what was sold.
    const std::shared_ptr<const ItemConfig> definition = itemsVolume.ItemInstance()->Config;
    const int count = itemsVolume.Count;
    sellCost = GetCostForItems(itemsVolume);
    itemsVolume.Remove(ItemsVolume(itemsVolume.ItemInstance(), count));
    // Payment precedes the events, so their listeners see the stack already reduced and the new
    // balance in place.
    if (MoneyWallet* wallet = MoneyWallet::Instance()) wallet->Deposite(sellCost);
    OnAnyStationSellAnythingEvent().Raise();
    OnSellAnythingEvent.Raise();
    OnSoldItemCountEvent().Raise(definition, count);
    return true;
}

bool SellStation::TrySellItems(ItemsVolume& itemsVolume, bool ignoreDontSellAllObjects) {
    int sellCost = 0;
    return TrySellItems(itemsVolume, sellCost, ignoreDontSellAllObjects);
}

void PlayerSeller::Describe(Type<PlayerSeller>& type) {
    type.Required("selectedVolumeController", &PlayerSeller::selectedVolumeController)
        .Required("inventoryPresenter", &PlayerSeller::inventoryPresenter)
        .Operation("TrySellItemsInHand", &PlayerSeller::TrySellItemsInHand)
        .Operation("TrySellAllPossibleItems", &PlayerSeller::TrySellAllPossibleItems);
}

// Passes two inventory events on as the seller's own, so the panels need to know only the seller.
// The changed slot is dropped, as listeners recompute everything anyway.
void PlayerSeller::OnCreate() {
    selectedVolumeController->OnActiveVolumeUpdatedEvent.Subscribe(
        *this, [this] { OnInHandProductsUpdatedEvent.Raise(); });
    inventoryPresenter->OnSlotUpdatedEvent.Subscribe(
        *this, [this](InventorySlotData&) { OnAnyProductUpdatedEvent.Raise(); });
}

void PlayerSeller::SetSellStation(SellStation* sellStation) {
    _sellStation = sellStation;
    OnSellStationUpdatedEvent.Raise();
}

void PlayerSeller::ReSetSellStation(const SellStation* sellStation) {
    // With overlapping stations, entering A and then B makes B current; leaving A afterwards must
    // not clear B. The null check keeps a call without a station from announcing a change when
    // none is set.
    if (!sellStation || _sellStation.Get() != sellStation) return;
    _sellStation = nullptr;
    OnSellStationUpdatedEvent.Raise();
}

bool PlayerSeller::CanSellItems(const ItemsVolume* items, int& sellCost,
                                bool excludeThoseThatCantBeSoldAll) const {
    sellCost = 0;
    if (!GetStation() || !IsValidAndNotEmpty(items)) return false;
    if (excludeThoseThatCantBeSoldAll && PriceOf(*items).DontSellOnSellAll) return false;
    sellCost = SellStation::GetCostForItems(*items);
    // Items that cannot be sold need no check of their own: their price is 0, which fails here.
    return sellCost > 0;
}

bool PlayerSeller::CanSellItemsInHand(int& sellCost) const {
    // The flag is false because an item kept out of selling everything may still be sold from the
    // hand.
    return CanSellItems(HeldStack(), sellCost, false);
}

bool PlayerSeller::CanSellItemsInHand() const {
    int sellCost = 0;
    return CanSellItemsInHand(sellCost);
}

void PlayerSeller::TrySellItemsInHand() {
    // The check has established that both the station and the held stack exist, so neither is
    // tested again. A stack worth nothing is not sold this way.
    if (CanSellItemsInHand()) GetStation()->TrySellItems(*HeldStack(), false);
}

bool PlayerSeller::CanSellAnyItemsAllowedToSellAll() const {
    const auto& slots = inventoryPresenter->GetModel().Slots();
    return std::any_of(slots.begin(), slots.end(), [this](const auto& slot) {
        int sellCost = 0;
        return CanSellItems(slot->ItemsVolume().get(), sellCost, true) && sellCost >= 1;
    });
}

int PlayerSeller::GetSellAllItemsCost() const {
    if (!GetStation()) return 0;
    int total = 0;
    for (const auto& slot : inventoryPresenter->GetModel().Slots()) {
        const ItemsVolume* stack = slot->ItemsVolume().get();
        // Must skip the same stacks as the sale does, or the panel's price would differ from the
        // payment. With stacks worth 60, 0 and a kept-out 100, the total is 60.
        if (IsValidAndNotEmpty(stack) && !PriceOf(*stack).DontSellOnSellAll)
            total = MoneyMath::Add(total, SellStation::GetCostForItems(*stack));
    }
    return total;
}

void PlayerSeller::TrySellAllPossibleItems() {
    if (!CanSellAnyItemsAllowedToSellAll()) return;
    for (const auto& slot : inventoryPresenter->GetModel().Slots()) {
        // A sale's listeners may leave the station; what is left stays unsold.
        SellStation* station = GetStation();
        if (!station) return;
        // Holding the shared pointer keeps the stack alive through the sale, even if a listener
        // replaces the slot's stack.
        if (const std::shared_ptr<ItemsVolume> stack = slot->ItemsVolume())
            station->TrySellItems(*stack, true);
    }
}

ItemsVolume* PlayerSeller::HeldStack() const {
    return selectedVolumeController ? selectedVolumeController->GetCurrentVolume().get() : nullptr;
}

void PlayerSellStationDetector::Describe(Type<PlayerSellStationDetector>& type) {
    type.Required("playerSeller", &PlayerSellStationDetector::playerSeller);
}

void PlayerSellStationDetector::OnTriggerEnter(Collider& other) {
    // Colliders whose object has no SellStation are ignored, so other triggers leave the current
    // station alone.
    if (auto* station = other.Object().GetComponent<SellStation>(); station && playerSeller)
        playerSeller->SetSellStation(station);
}

void PlayerSellStationDetector::OnTriggerExit(Collider& other) {
    if (auto* station = other.Object().GetComponent<SellStation>(); station && playerSeller)
        playerSeller->ReSetSellStation(station);
}

void SellStationSounds::Describe(Type<SellStationSounds>& type) {
    type.Required("sellStation", &SellStationSounds::sellStation)
        .Field("sellSound", &SellStationSounds::sellSound);
}

void SellStationSounds::PlaySellSound() {
    SoundsPlayer::TryPlaySound(sellSound.get(), sellStation->GetTransform().Position(), nullptr, 0);
}

// Paired with OnDisable: a disabled component stays silent, and enabling it again does not add a
// second subscription.
void SellStationSounds::OnEnable() {
    sellStation->OnSellAnythingEvent.Subscribe(*this, [this] { PlaySellSound(); });
}

void SellStationSounds::OnDisable() {
    if (sellStation) sellStation->OnSellAnythingEvent.Unsubscribe(*this);
}
