/*
 * Registers the economy's component classes with the type registry, each under a string equal to
 * its class name. CurrencyWallet gets no entry of its own: the Money and Bonds wallets take over
 * its fields and operations through Inherit in their Describe functions.
 */
#include "game/economy/economy_types.h"

#include "engine/scene/type.h"
#include "game/economy/auto_sell.h"
#include "game/economy/currency_wallet.h"
#include "game/economy/items_shop.h"
#include "game/economy/sell_panels.h"
#include "game/economy/sell_station.h"
#include "game/economy/shop_slots.h"
#include "game/economy/wallet_ui.h"

// Component classes only. ItemCost, for example, is a plain struct that ItemsShop holds in its
// ShopItems field, so it has no line here although it has a Describe function too.
void RegisterEconomyTypes(TypeRegistry& registry) {
    registry.Component<MoneyWallet>("MoneyWallet");
    registry.Component<BondsWallet>("BondsWallet");
    registry.Component<MoneyWalletMediator>("MoneyWalletMediator");
    registry.Component<MoneyWalletUI>("MoneyWalletUI");
    registry.Component<BondsWalletUI>("BondsWalletUI");
    registry.Component<ItemsShop>("ItemsShop");
    registry.Component<SellStation>("SellStation");
    registry.Component<PlayerSeller>("PlayerSeller");
    registry.Component<PlayerSellStationDetector>("PlayerSellStationDetector");
    registry.Component<SellStationSounds>("SellStationSounds");
    registry.Component<PlayerSellHandItemsUi>("PlayerSellHandItemsUi");
    registry.Component<PlayerSellAllUi>("PlayerSellAllUi");
    registry.Component<ItemSlotUi>("ItemSlotUi");
    registry.Component<ShopItemSlotUi>("ShopItemSlotUi");
    registry.Component<ShopItemSlotsProvider>("ShopItemSlotsProvider");
    registry.Component<ItemsShopUi>("ItemsShopUi");
    registry.Component<AutoSellItemTrigger>("AutoSellItemTrigger");
    registry.Component<AutoSellIncomeVisualizer>("AutoSellIncomeVisualizer");
    registry.Component<TextSlot>("TextSlot");
    registry.Component<TextSlotsPool>("TextSlotsPool");
}
