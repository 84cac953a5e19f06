#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/content/resources.h"
#include "game/core/static_functions.h"
#include "game/fishing/fishing_items.h"
#include "game/inventory/items_probabilities.h"
#include "support/test_game.h"

namespace {
// The shipped catch tables, fish, junk, rods and floats.
TestGame::Files ShippedContent() {
    return ShippedFiles({"tables", "ItemConfigs/fish", "ItemConfigs/loose", "ItemConfigs/rods",
                         "ItemConfigs/bobbers", "templates/fishing/rods", "templates/fishing/bobbers",
                         "templates/items", "templates/items/hand", "rarities", "sprites/items"});
}

// The pace of auto fishing: it gives an input every 0.35 seconds, a bite comes 2 to 5 seconds after
// the cast, and 4 to 10 clicks land the fish.
constexpr float InputEvery = 0.35f;
// Walking from the pier's end to the fishmonger, selling all and walking back when the bag is full.
constexpr float SellingTrip = 25;
constexpr int BagSlots = 9;

struct Upgrade {
    std::string name;
    int price = 0;
    int luckPercents = 0;
    bool rod = false;
};

// The rods, and the floats too when asked, in the order of their prices, the free ones left out; the
// shop asks each one's base price.
std::vector<Upgrade> Upgrades(bool floatsToo) {
    std::vector<Upgrade> upgrades;
    for (const char* rod : {"fiberglass", "steel", "graphite", "carbon"}) {
        const auto config = std::dynamic_pointer_cast<FishingRodConfig>(
            Resources::Load(std::string("ItemConfigs/rods/rod_") + rod + ".yaml"));
        upgrades.push_back(
            {config->PublicName, config->PriceConfig.BasePrice, config->Parameters.LuckPercents, true});
    }
    for (const char* bobber : {"slim", "glowing", "golden"}) {
        if (!floatsToo) break;
        const auto config = std::dynamic_pointer_cast<BobberConfig>(
            Resources::Load(std::string("ItemConfigs/bobbers/bobber_") + bobber + ".yaml"));
        upgrades.push_back(
            {config->PublicName, config->PriceConfig.BasePrice, config->Parameters.LuckPercents, false});
    }
    std::stable_sort(upgrades.begin(), upgrades.end(),
                     [](const auto& a, const auto& b) { return a.price < b.price; });
    return upgrades;
}

struct Purchase {
    std::string name;
    float minute = 0;
};

// An hour of auto fishing off the pier's end, selling all at the fishmonger whenever the bag is full
// and buying each upgrade, cheapest first, as soon as the Money allows. It prints the Money every five
// minutes and returns the purchases.
std::vector<Purchase> PlayAnHour(const ItemsProbabilities& table, std::vector<Upgrade> toBuy) {
    std::vector<Purchase> bought;
    float seconds = 0;
    long long money = 0;
    long long bagWorth = 0;
    std::vector<std::pair<const ItemConfig*, int>> bag;  // kind and count, slot by slot
    int rodLuck = 0;
    int bobberLuck = 0;
    float nextReport = 0;
    while (seconds < 3600) {
        if (seconds >= nextReport) {
            std::printf("minute %2.0f: Money %lld\n", seconds / 60, money);
            nextReport += 300;
        }
        const float luck = static_cast<float>(rodLuck + bobberLuck) / 100;
        const auto caught = table.GetRandom(nullptr, true, luck);
        const auto fish = caught->CreateInstance();
        const int clicks = StaticFunctions::GetRandomValue(Vector2Int(4, 10));
        seconds +=
            StaticFunctions::GetRandomValue(Vector2(2, 5)) + InputEvery * static_cast<float>(clicks + 1);

        auto slot = std::find_if(bag.begin(), bag.end(), [&](const auto& held) {
            return held.first == caught.get() && held.second < caught->StackSize;
        });
        if (slot == bag.end() && static_cast<int>(bag.size()) == BagSlots) {
            seconds += SellingTrip;
            money += bagWorth;
            bagWorth = 0;
            bag.clear();
            while (!toBuy.empty() && money >= toBuy.front().price) {
                money -= toBuy.front().price;
                (toBuy.front().rod ? rodLuck : bobberLuck) = toBuy.front().luckPercents;
                bought.push_back({toBuy.front().name, seconds / 60});
                toBuy.erase(toBuy.begin());
            }
            slot = bag.end();
        }
        if (slot == bag.end())
            bag.emplace_back(caught.get(), 1);
        else
            ++slot->second;
        bagWorth += fish->GetCost();
    }
    std::printf("minute 60: Money %lld, %lld more in the bag\n", money, bagWorth);
    for (const Purchase& purchase : bought)
        std::printf("bought %s at minute %.1f\n", purchase.name.c_str(), purchase.minute);
    return bought;
}

float MinuteBought(const std::vector<Purchase>& bought, const std::string& name) {
    const auto found =
        std::find_if(bought.begin(), bought.end(), [&](const auto& p) { return p.name == name; });
    return found == bought.end() ? 999 : found->minute;
}
}  // namespace

// The first new rod some minutes off, the best one within about the hour: buying rods alone, and
// buying rods and floats alike.
TEST(Pace, AnHourOfAutoFishingAndSellingBuysTheFirstRodEarlyAndTheBestOneLate) {
    TestGame game(ShippedContent());
    Random::Seed(20261230);
    const auto table =
        std::dynamic_pointer_cast<ItemsProbabilities>(Resources::Load("tables/deep_water.yaml"));
    ASSERT_TRUE(table);

    std::printf("Rods alone:\n");
    const std::vector<Purchase> rods = PlayAnHour(*table, Upgrades(false));
    std::printf("Rods and floats:\n");
    const std::vector<Purchase> all = PlayAnHour(*table, Upgrades(true));

    for (const auto* bought : {&rods, &all}) {
        ASSERT_FALSE(bought->empty());
        EXPECT_EQ(bought->front().name, "Fiberglass rod");
        EXPECT_LT(bought->front().minute, 6.f) << "the first new rod comes within minutes";
    }
    EXPECT_GT(MinuteBought(rods, "Carbon rod"), 30.f) << "the best rod is not reached in a short while";
}
