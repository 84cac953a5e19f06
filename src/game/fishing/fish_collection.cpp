/*
 * Records the IDs of caught fish in the preferences and shows them as locked or unlocked slots. A
 * catch reaches the manager through the fishing manager's static event; a new, listed kind is
 * added, saved and then announced. The panel answers that announcement by handing every slot its
 * fish again, and the slot asks the manager whether it is unlocked. Loading announces too, because
 * a panel enabled earlier has drawn an empty collection.
 */
#include "game/fishing/fish_collection.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/static_functions.h"
#include "game/fishing/fishing_items.h"
#include "game/fishing/fishing_manager.h"
#include "game/inventory/save_data.h"

Static<Ref<FishCollectionManager>> FishCollectionManager::_instance;
Static<Event<>> FishCollectionManager::_onCollectionUpdatedEvent;

void FishCollectionManager::Describe(Type<FishCollectionManager>& type) {
    type.Field("allFish", &FishCollectionManager::allFish)
        .Required("saveKey", &FishCollectionManager::saveKey);
}

// Matches by ID rather than by address, since IDs are what the save holds.
bool FishCollectionManager::IsFishUnlocked(const ItemConfig& config) const {
    return std::find(_collectedFishIDs.begin(), _collectedFishIDs.end(), config.ID) !=
           _collectedFishIDs.end();
}

void FishCollectionManager::OnEnable() {
    FishingManager::OnFishCaughtEvent().Subscribe(
        *this, [this](const std::shared_ptr<ItemInstance>& item) { OnFishCaught(item); });
}

void FishCollectionManager::OnDisable() { FishingManager::OnFishCaughtEvent().Unsubscribe(*this); }

void FishCollectionManager::OnFishCaught(const std::shared_ptr<ItemInstance>& item) {
    if (!item) return;
    const std::string& id = item->Config->ID;
    // Ends repeat catches here, so an ID enters the list once and a known fish causes neither a
    // save nor a redraw.
    if (IsFishUnlocked(*item->Config)) return;
    // Fish outside allFish have no slot and are not recorded. Null entries in the list are
    // skipped.
    const bool listed =
        std::any_of(allFish.begin(), allFish.end(), [&](const auto& fish) { return fish && fish->ID == id; });
    if (!listed) return;
    _collectedFishIDs.push_back(id);
    Save();
    // Raised last, so that listeners calling IsFishUnlocked already find the new fish.
    OnCollectionUpdatedEvent().Raise();
}

void FishCollectionManager::Load() {
    // Cleared first, so a missing key or an unreadable text both end in an empty collection.
    _collectedFishIDs.clear();
    if (Preferences::HasKey(saveKey)) {
        const std::string text = Preferences::GetString(saveKey);
        if (auto ids = ReadStringList(text)) {
            _collectedFishIDs = std::move(*ids);
        } else {
            // The next catch writes the key again; the damaged original must survive that.
            Preferences::SetString(saveKey + ".unreadable", text);
            Log::Error(
                "{}: the saved fish collection '{}' cannot be read; it starts empty, and the text is "
                "kept under '{}.unreadable'",
                Component::Describe(), saveKey, saveKey);
        }
    }
    // Raised on every path, including a missing key and a failed read.
    OnCollectionUpdatedEvent().Raise();
}

void FishCollectionManager::Save() const {
    Preferences::SetString(saveKey, WriteStringList(_collectedFishIDs));
}

void FishCollectionUiSlot::Describe(Type<FishCollectionUiSlot>& type) {
    type.Field("iconImage", &FishCollectionUiSlot::iconImage)
        .Field("nameText", &FishCollectionUiSlot::nameText)
        .Field("rarityColorImages", &FishCollectionUiSlot::rarityColorImages)
        .Field("showIfLocked", &FishCollectionUiSlot::showIfLocked)
        .Field("showIfUnLocked", &FishCollectionUiSlot::showIfUnLocked);
}

// May be called again on the same slot with another fish; it replaces both references and redraws.
void FishCollectionUiSlot::Initialize(std::shared_ptr<ItemConfig> itemConfig,
                                      FishCollectionManager* fishCollectionManager) {
    _itemConfig = std::move(itemConfig);
    _fishCollectionManager = fishCollectionManager;
    UpdateUi();
}

void FishCollectionUiSlot::UpdateUi() {
    if (!_itemConfig) return;
    if (iconImage) iconImage->SetSprite(_itemConfig->InventoryIcon);
    if (nameText) nameText->SetText(_itemConfig->PublicName);
    // Without a rarity the images keep their present colour, which on a reused slot is that of the
    // fish before.
    if (_itemConfig->ItemRarity)
        for (const Ref<Image>& image : rarityColorImages)
            if (image) image->SetColor(_itemConfig->ItemRarity->RarityColor);
    // Without a manager the fish is shown as locked.
    const bool unlocked = _fishCollectionManager && _fishCollectionManager->IsFishUnlocked(*_itemConfig);
    StaticFunctions::SetActive(showIfLocked, !unlocked);
    StaticFunctions::SetActive(showIfUnLocked, unlocked);
}

void FishCollectionUi::Describe(Type<FishCollectionUi>& type) {
    type.Required("fishCollectionManager", &FishCollectionUi::fishCollectionManager)
        .Required("slotsProvider", &FishCollectionUi::slotsProvider)
        .Operation("ReInitializeUi", &FishCollectionUi::ReInitializeUi);
}

void FishCollectionUi::OnEnable() {
    FishCollectionManager::OnCollectionUpdatedEvent().Subscribe(*this, [this] { ReInitializeUi(); });
    // Draws at once, because changes made while the panel was disabled did not reach it.
    ReInitializeUi();
}

void FishCollectionUi::OnDisable() { FishCollectionManager::OnCollectionUpdatedEvent().Unsubscribe(*this); }

void FishCollectionUi::ReInitializeUi() {
    if (!fishCollectionManager || !slotsProvider) return;
    const auto& fish = fishCollectionManager->AllFish();
    const auto& slots = slotsProvider->RequestSlots(static_cast<int>(fish.size()));
    // Bounded by both lists, so a provider that returns more or fewer slots than asked for causes
    // no read past either end: 10 slots for 12 fish show the first 10. A null fish makes
    // Initialize return before drawing, so that slot keeps its old look.
    for (std::size_t i = 0; i < slots.size() && i < fish.size(); ++i)
        if (slots[i]) slots[i]->Initialize(fish[i], fishCollectionManager.Get());
}
