#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/render/texture.h"
#include "engine/scene/asset.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "game/interaction/interaction_item_type.h"

class ItemInstance;
namespace Inventory {
class Item3DView;
class WorldItemObject;
}  // namespace Inventory

/// What a sale of one item brings and whether it may be sold.
struct ItemPriceConfig {
    bool CanBeSold = false;
    int BasePrice = 0;  ///< Money for one item; the base of its cost.
    bool DontSellOnSellAll = false;

    static void Describe(Type<ItemPriceConfig>& type);
};

/// How rare an item is, and the colour that marks it.
class ItemRarity : public Asset {
public:
    std::string RarityName;
    Color RarityColor;

    static void Describe(Type<ItemRarity>& type);
};

/// Base of the extra data blocks that an item definition may list.
class ItemConfigExtension : public Asset {
protected:
    ItemConfigExtension() = default;
};

/// Healing data that an item may carry.
class HealingItemConfigExtension : public ItemConfigExtension {
public:
    float HealingAmount = 0;
    float HealingTime = 0;

    static void Describe(Type<HealingItemConfigExtension>& type);
};

/// An item definition: what an item is called, how it stacks, looks and sells. Items come into being
/// only through `CreateInstance`, which each kind of definition makes its own.
class ItemConfig : public Asset, public std::enable_shared_from_this<ItemConfig> {
public:
    std::string ID = NewGuid();  ///< Compared as an exact, case-sensitive string.
    std::string PublicName;
    std::shared_ptr<Texture> InventoryIcon;
    int StackSize = 64;
    Template<Inventory::Item3DView> HandViewPrefab;
    Template<Inventory::WorldItemObject> WorldItemPrefab;
    std::vector<std::shared_ptr<ItemConfigExtension>> Extensions;
    std::shared_ptr<::ItemRarity> ItemRarity;
    ItemPriceConfig PriceConfig;
    bool ForbidBeingDropped = false;  ///< The item in hand can be neither thrown nor dropped.
    std::vector<std::shared_ptr<InteractionItemType>> InteractionItemTypes;  ///< Tool kinds it counts as.

    static void Describe(Type<ItemConfig>& type);

    virtual std::shared_ptr<ItemInstance> CreateInstance() const;
    /// In the editor, gives the definition a fresh ID.
    void RegenerateGuid();

    /// A random GUID in its 36-character lower-case form.
    static std::string NewGuid();
};

/// An item definition with a number of items, for initial contents.
struct ItemAmount {
    std::shared_ptr<ItemConfig> itemConfig;
    int amount = 1;

    ItemAmount() = default;
    ItemAmount(std::shared_ptr<ItemConfig> config, int count)
        : itemConfig(std::move(config)), amount(count) {}

    static void Describe(Type<ItemAmount>& type);
    const std::shared_ptr<ItemConfig>& GetItemConfig() const { return itemConfig; }
    int GetAmount() const { return amount; }
    void SetAmount(int newAmount) { amount = newAmount; }
};

/// Finds item definitions by ID. It reads the definition folder once, on first use; a definition
/// without an ID, or with the ID of another, stops the load as a content error.
class ItemConfigLocator {
public:
    static std::shared_ptr<ItemConfig> GetForId(const std::string& id);

private:
    using Configs = std::map<std::string, std::shared_ptr<ItemConfig>, std::less<>>;
    static Configs LoadFolder();

    static Static<std::optional<Configs>> _configs;
};
