/*
 * Draws from a probability table loaded from a yaml file and checks that a limited entry drops out
 * once its definition stands in the list of items already used. The random values are fixed
 * beforehand, so the table and that list decide the result.
 */
#include "game/inventory/items_probabilities.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "item_content.h"

TEST(ItemsProbabilities, DrawsDefinitionsAndCountsTheirUseByTheAssetItself) {
    TestGame::Files files = ItemContent::Files();
    files["tables/catch.yaml"] =
        "ItemsProbabilities:\n"
        "  ProbabilitiesList:\n"
        "    - {Probability: 50, ProbabilityTarget: ItemConfigs/pebble.yaml, IsNumberLimited: true, "
        "NumberLimit: 1}\n"
        "    - {Probability: 50, ProbabilityTarget: ItemConfigs/shell.yaml}\n";
    TestGame game(files);
    const auto table = std::dynamic_pointer_cast<ItemsProbabilities>(Resources::Load("tables/catch.yaml"));
    ASSERT_TRUE(table);
    const auto pebble = ItemContent::Definition("pebble");
    auto lookalike = std::make_shared<ItemConfig>();
    lookalike->ID = pebble->ID;

    const std::vector<std::shared_ptr<ItemConfig>> lookalikeAndNothing{lookalike, nullptr};
    const std::vector<std::shared_ptr<ItemConfig>> pebbleUsed{pebble};
    // 0.1 lands in the pebble's half of the 50/50 table; the third draw gives the shell because
    // the pebble's limit of 1 is used up.
    Random::SetNextValues({0.1f, 0.1f, 0.1f});
    EXPECT_EQ(table->GetRandom(), pebble);
    EXPECT_EQ(table->GetRandom(&lookalikeAndNothing), pebble) << "another asset with that ID is no use of it";
    EXPECT_EQ(table->GetRandom(&pebbleUsed), ItemContent::Definition("shell"));
}
