#pragma once

#include <memory>
#include <string>

#include "engine/content/resources.h"
#include "game/inventory/item_config.h"
#include "support/test_game.h"

// Item definitions and a Money wallet for the economy tests.
namespace EconomyContent {
inline const std::string PerchId = "a1b2c3d4-0001-4a00-8000-000000000001";
inline const std::string EelId = "a1b2c3d4-0002-4a00-8000-000000000002";
inline const std::string BootId = "a1b2c3d4-0003-4a00-8000-000000000003";
inline const std::string PearlId = "a1b2c3d4-0004-4a00-8000-000000000004";
inline const std::string WeedId = "a1b2c3d4-0005-4a00-8000-000000000005";
inline const std::string GoldId = "a1b2c3d4-0006-4a00-8000-000000000006";

inline const std::string WalletYaml = R"(
- name: Wallet
  components:
    MoneyWallet: {saveKey: Money, textPrefix: $}
)";

/// A perch worth 12, an eel worth 10, a boot worth nothing, a pearl kept out of selling everything, weed
/// that cannot be sold and a gold bar worth a billion.
inline TestGame::Files Files() {
    auto item = [](const std::string& id, const std::string& name, const std::string& price) {
        return "ItemConfig: {ID: " + id + ", PublicName: " + name + ", PriceConfig: " + price + "}\n";
    };
    return {
        {"ItemConfigs/perch.yaml", item(PerchId, "Perch", "{CanBeSold: true, BasePrice: 12}")},
        {"ItemConfigs/eel.yaml", item(EelId, "Eel", "{CanBeSold: true, BasePrice: 10}")},
        {"ItemConfigs/boot.yaml", item(BootId, "Boot", "{CanBeSold: true, BasePrice: 0}")},
        {"ItemConfigs/pearl.yaml",
         item(PearlId, "Pearl", "{CanBeSold: true, BasePrice: 50, DontSellOnSellAll: true}")},
        {"ItemConfigs/weed.yaml", item(WeedId, "Weed", "{CanBeSold: false, BasePrice: 3}")},
        {"ItemConfigs/gold.yaml", item(GoldId, "Gold", "{CanBeSold: true, BasePrice: 1000000000}")},
    };
}

inline std::shared_ptr<ItemConfig> Definition(const std::string& name) {
    return std::dynamic_pointer_cast<ItemConfig>(Resources::Load("ItemConfigs/" + name + ".yaml"));
}
}  // namespace EconomyContent
