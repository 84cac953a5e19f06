/*
 * Sells the listed items for Money and remembers the bought IDs in Preferences. The first frame
 * loads the list, and each purchase appends one ID and writes the whole list back. Each shop
 * therefore needs a saveKey of its own, since two shops on one key would overwrite each other's
 * list.
 */
#include "game/economy/items_shop.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/services/preferences.h"
#include "game/economy/currency_wallet.h"
#include "game/inventory/save_data.h"

void ItemCost::Describe(Type<ItemCost>& type) {
    type.Required("ItemConfig", &ItemCost::ItemConfig).Field("Cost", &ItemCost::Cost);
}

void ItemsShop::Describe(Type<ItemsShop>& type) {
    type.Field("ShopItems", &ItemsShop::ShopItems)
        .Required("saveKey", &ItemsShop::saveKey)
        .Operation("OnUpdated", &ItemsShop::OnUpdated);
}

// Matches by pointer, so a different definition with the same ID is not for sale here.
// IsItemPurchased compares IDs instead, because only these survive between runs.
bool ItemsShop::IsSellingItem(const ItemConfig* itemConfig) const {
    return itemConfig && std::any_of(ShopItems.begin(), ShopItems.end(), [&](const ItemCost& entry) {
               return entry.ItemConfig.get() == itemConfig;
           });
}

bool ItemsShop::IsItemPurchased(const ItemConfig* itemConfig) const {
    return itemConfig && std::find(_purchasedItemIDs.begin(), _purchasedItemIDs.end(), itemConfig->ID) !=
                             _purchasedItemIDs.end();
}

void ItemsShop::TryPurchaseItem(const std::shared_ptr<ItemConfig>& itemConfig) {
    if (!IsSellingItem(itemConfig.get()) || IsItemPurchased(itemConfig.get())) return;
    // The check above guarantees a match, so entry can be dereferenced. If a definition is listed
    // twice, the first price counts.
    const auto entry = std::find_if(ShopItems.begin(), ShopItems.end(),
                                    [&](const ItemCost& cost) { return cost.ItemConfig == itemConfig; });
    MoneyWallet* wallet = MoneyWallet::Instance();
    // The withdrawal comes last among the conditions because it already takes the money.
    if (!wallet || !wallet->TryWithdraw(entry->Cost)) return;
    _purchasedItemIDs.push_back(itemConfig->ID);
    // The ID is in the list by now, so listeners that ask IsItemPurchased get true, but the list
    // is not yet saved.
    OnItemPurchased.Raise(itemConfig);
    Save();
    OnUpdatedEvent.Raise();
}

void ItemsShop::OnFirstFrame() { Load(); }

void ItemsShop::Load() {
    _purchasedItemIDs.clear();
    if (!Preferences::HasKey(saveKey)) return;
    const std::string text = Preferences::GetString(saveKey);
    // A failed read is told apart from a list that is merely empty; only the failure keeps a copy
    // and logs.
    if (auto ids = ReadStringList(text)) {
        _purchasedItemIDs = std::move(*ids);
    } else {
        // The next purchase writes the key again; the damaged original must survive that.
        Preferences::SetString(saveKey + ".unreadable", text);
        Log::Error(
            "{}: the saved purchases '{}' cannot be read; the shop starts with none bought, and the "
            "text is kept under '{}.unreadable'",
            Component::Describe(), saveKey, saveKey);
    }
    OnUpdatedEvent.Raise();
}

void ItemsShop::Save() const { Preferences::SetString(saveKey, WriteStringList(_purchasedItemIDs)); }
