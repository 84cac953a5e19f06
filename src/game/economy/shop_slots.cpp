/*
 * Draws the shop screen and turns clicks into purchases. ItemsShopUi asks its provider for slots
 * and gives each one an entry; a ShopItemSlotUi adds price and purchase state to the icon and
 * title drawn by its ItemSlotUi. A click travels from the button through ItemSlotUi to
 * ShopItemSlotUi and on to the shop, whose update event redraws all slots.
 */
#include "game/economy/shop_slots.h"

#include "game/core/static_functions.h"
#include "game/economy/currency_wallet.h"

void ItemSlotUi::Describe(Type<ItemSlotUi>& type) {
    type.Required("slotButton", &ItemSlotUi::slotButton)
        .Field("iconImage", &ItemSlotUi::iconImage)
        .Field("titleText", &ItemSlotUi::titleText)
        .Operation("UpdateUi", &ItemSlotUi::UpdateUi);
}

void ItemSlotUi::OnFirstFrame() {
    // The slot only relays the click and leaves its meaning to the subscriber, here a purchase.
    slotButton->OnClickEvent.Subscribe(*this, [this] { OnButtonClickedEvent.Raise(); });
}

void ItemSlotUi::Initialize(std::shared_ptr<::ItemConfig> itemConfig) {
    _itemConfig = std::move(itemConfig);
    UpdateUi();
}

void ItemSlotUi::UpdateUi() {
    // Initializing with null therefore leaves the previous icon and title on the widget.
    if (!_itemConfig) return;
    if (iconImage) iconImage->SetSprite(_itemConfig->InventoryIcon);
    if (titleText) titleText->SetText(StaticFunctions::Localized(_itemConfig->PublicName));
    OnUpdateUiEvent.Raise();
}

void ShopItemSlotUi::Describe(Type<ShopItemSlotUi>& type) {
    type.Required("itemSlot", &ShopItemSlotUi::itemSlot)
        .Field("costText", &ShopItemSlotUi::costText)
        .Field("showIfPurchased", &ShopItemSlotUi::showIfPurchased)
        .Field("showIfNotPurchased", &ShopItemSlotUi::showIfNotPurchased)
        .Operation("TryPurchaseItem", &ShopItemSlotUi::TryPurchaseItem);
}

void ShopItemSlotUi::OnFirstFrame() {
    itemSlot->OnButtonClickedEvent.Subscribe(*this, [this] { TryPurchaseItem(); });
}

void ShopItemSlotUi::Initialize(const ::ItemCost& itemCost, ItemsShop& itemsShop) {
    itemSlot->Initialize(itemCost.ItemConfig);
    _itemsShop = &itemsShop;
    // The slot keeps its own copy of the entry, so it does not point into the ShopItems vector. A
    // price changed there later shows only after the slot is initialized again.
    _itemCost = std::make_shared<::ItemCost>(itemCost);
    // Must follow both assignments, since UpdateUi returns at once without a shop or an entry.
    UpdateUi();
}

void ShopItemSlotUi::UpdateUi() {
    if (!_itemCost || !_itemsShop) return;
    itemSlot->UpdateUi();
    const MoneyWallet* wallet = MoneyWallet::Instance();
    if (costText && wallet)
        costText->SetText(CurrencyWalletExtensions::ToCurrencyString(_itemCost->Cost, *wallet, true));
    // Runs even without a wallet: the price text then stays as it was, but the purchase marks are
    // still right.
    const bool purchased = _itemsShop->IsItemPurchased(*_itemCost);
    StaticFunctions::SetActive(showIfPurchased, purchased);
    StaticFunctions::SetActive(showIfNotPurchased, !purchased);
}

void ShopItemSlotUi::TryPurchaseItem() {
    if (!_itemCost || !_itemsShop) return;
    _itemsShop->TryPurchaseItem(_itemCost->ItemConfig);
    // Redraws this slot after a refused purchase as well, when the shop raises no event.
    UpdateUi();
}

void ItemsShopUi::Describe(Type<ItemsShopUi>& type) {
    type.Required("itemsShop", &ItemsShopUi::itemsShop)
        .Required("slotsProvider", &ItemsShopUi::slotsProvider)
        .Operation("UpdateUi", &ItemsShopUi::UpdateUi);
}

void ItemsShopUi::OnFirstFrame() {
    // Makes the order of first frames irrelevant: if the shop loads saved purchases after the
    // slots are built, its event redraws them.
    itemsShop->OnUpdatedEvent.Subscribe(*this, [this] { UpdateUi(); });
    InitializeUi();
}

void ItemsShopUi::InitializeUi() {
    const auto& entries = itemsShop->ShopItems;
    const auto& slots = slotsProvider->RequestSlots(static_cast<int>(entries.size()));
    // Entries and slots are paired by index up to the shorter list, so 5 entries on 3 slots show
    // the first 3.
    for (std::size_t i = 0; i < slots.size() && i < entries.size(); ++i)
        if (slots[i]) slots[i]->Initialize(entries[i], *itemsShop);
}

void ItemsShopUi::UpdateUi() {
    // Redraws existing slots only; entries added to the shop later need InitializeUi.
    for (const Ref<ShopItemSlotUi>& slot : slotsProvider->GetSlots())
        if (slot) slot->UpdateUi();
}
