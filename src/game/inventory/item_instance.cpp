/*
 * Ties an item's behaviour to its definition, which supplies its name and price, and turns the
 * item into a record and back. Reading finds the definition by the saved ID and lets it build the
 * instance, so each kind restores its own state through its own class.
 */
#include "game/inventory/item_instance.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/inventory/save_data.h"

ItemInstance::ItemInstance(std::shared_ptr<const ItemConfig> config) : Config(std::move(config)) {}

std::string ItemInstance::ToString() const { return "Instance of " + Config->ID; }

int ItemInstance::GetCost() const { return Config->PriceConfig.BasePrice; }

void ItemInstance::OnUpdated() { OnUpdatedEvent.Raise(); }

void ItemInstance::OnInteractedWithItem() { OnInteractedWithItemEvent.Raise(*this); }

std::string ItemInstance::GetSaveData() const {
    return ItemInstanceSaveData{.ID = Config->ID, .InstanceSpecificData = GetInstanceSpecificSaveData()}
        .Write();
}

std::shared_ptr<ItemInstance> ItemInstance::InstanceFromSaveData(const std::string& text, bool* intact) {
    auto lost = [intact] {
        if (intact) *intact = false;
        return nullptr;
    };
    const auto data = ItemInstanceSaveData::Read(text);
    if (!data) return lost();
    const auto config = ItemConfigLocator::GetForId(data->ID);
    if (!config) return lost();
    auto instance = config->CreateInstance();
    const std::string& own = data->InstanceSpecificData.value_or("");
    // Own state that cannot be read clears intact but still yields the instance, so the item
    // itself is kept.
    if (!IsBlankText(own) && !instance->LoadInstanceSpecificSaveData(own) && intact) *intact = false;
    return instance;
}
