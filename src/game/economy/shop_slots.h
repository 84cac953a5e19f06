#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/slots_provider.h"
#include "game/economy/items_shop.h"

/// An item's icon, title and button, shared by the shop slot and the equip slot on one widget.
class ItemSlotUi : public Component {
public:
    Ref<Button> slotButton;
    Ref<Image> iconImage;
    Ref<Text> titleText;

    /// At the end of each redraw.
    Event<> OnUpdateUiEvent;
    Event<> OnButtonClickedEvent;

    static void Describe(Type<ItemSlotUi>& type);

    const std::shared_ptr<::ItemConfig>& ItemConfig() const { return _itemConfig; }
    void Initialize(std::shared_ptr<::ItemConfig> itemConfig);
    /// Without a definition it draws and announces nothing.
    void UpdateUi();

private:
    void OnFirstFrame() override;

    std::shared_ptr<::ItemConfig> _itemConfig;
};

/// One shop entry: the item, its price and whether it was bought; its button buys it.
class ShopItemSlotUi : public Component {
public:
    Ref<ItemSlotUi> itemSlot;
    Ref<Text> costText;
    std::vector<Ref<SceneObject>> showIfPurchased;
    std::vector<Ref<SceneObject>> showIfNotPurchased;

    static void Describe(Type<ShopItemSlotUi>& type);

    const std::shared_ptr<::ItemCost>& ItemCost() const { return _itemCost; }
    void Initialize(const ::ItemCost& itemCost, ItemsShop& itemsShop);
    /// Without an entry it draws nothing.
    void UpdateUi();
    void TryPurchaseItem();

private:
    void OnFirstFrame() override;

    Ref<ItemsShop> _itemsShop;
    std::shared_ptr<::ItemCost> _itemCost;
};

/// Keeps the shop screen's list of entry slots.
class ShopItemSlotsProvider : public SlotsProvider<ShopItemSlotUi> {};

/// The shop screen: one slot per entry, built once, redrawn whenever the shop changes.
class ItemsShopUi : public Component {
public:
    Ref<ItemsShop> itemsShop;
    Ref<ShopItemSlotsProvider> slotsProvider;

    static void Describe(Type<ItemsShopUi>& type);
    void InitializeUi();
    void UpdateUi();

private:
    void OnFirstFrame() override;
};
