#include "game/economy/economy_types.h"

#include "engine/scene/type.h"
#include "game/economy/currency_wallet.h"
#include "game/economy/wallet_ui.h"

void RegisterEconomyTypes(TypeRegistry& registry) {
    registry.Component<MoneyWallet>("MoneyWallet");
    registry.Component<BondsWallet>("BondsWallet");
    registry.Component<MoneyWalletMediator>("MoneyWalletMediator");
    registry.Component<MoneyWalletUI>("MoneyWalletUI");
    registry.Component<BondsWalletUI>("BondsWalletUI");
}
