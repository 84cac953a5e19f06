#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/inventory/item_config.h"

/// One entry of a shop: the definition sold and its price in Money.
struct ItemCost {
    std::shared_ptr<::ItemConfig> ItemConfig;
    int Cost = 0;

    static void Describe(Type<ItemCost>& type);
};

/// Sells item definitions for Money, each once: what was bought stays bought across runs. A purchase
/// puts nothing anywhere by itself; its listeners decide what it means.
class ItemsShop : public Component {
public:
    std::vector<ItemCost> ShopItems;  ///< In display order.
    std::string saveKey;

    /// The shop's state, or a selection that its slots show, changed.
    Event<> OnUpdatedEvent;
    Event<std::shared_ptr<ItemConfig>> OnItemPurchased;

    static void Describe(Type<ItemsShop>& type);

    bool IsSellingItem(const ItemConfig* itemConfig) const;
    bool IsItemPurchased(const ItemConfig* itemConfig) const;
    bool IsItemPurchased(const ItemCost& itemCost) const {
        return IsItemPurchased(itemCost.ItemConfig.get());
    }
    /// Buys when the item is for sale here, not bought yet, and the Money wallet pays its price.
    void TryPurchaseItem(const std::shared_ptr<ItemConfig>& itemConfig);
    void OnUpdated() { OnUpdatedEvent.Raise(); }

private:
    void OnFirstFrame() override;
    void Load();
    void Save() const;

    std::vector<std::string> _purchasedItemIDs;  // in order of purchase
};
