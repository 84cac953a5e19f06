/*
 * Checks the shipped catch tables and fish against their own data rather than fixed numbers. The
 * expected share of each catch is worked out from the row weights; one test compares it with many
 * random draws, another compares the shares without and with full luck to see that luck helps the
 * fish it should and holds back junk. The last test looks at the models, which have to match
 * between hand and ground and differ between fish.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/base/random.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "game/fishing/fishing_items.h"
#include "game/inventory/items_probabilities.h"
#include "support/test_game.h"

namespace {
// The shipped catch tables with the fish and junk they name, their rarities, pictures and views.
TestGame::Files ShippedFishing() {
    return ShippedFiles({"tables", "ItemConfigs/fish", "ItemConfigs/loose", "rarities", "sprites/items",
                         "templates/items", "templates/items/hand"});
}

// The share of each row's target when the table is drawn with this luck, from its weights alone.
std::map<const ItemConfig*, double> ExpectedShares(const ItemsProbabilities& table, float luck) {
    // With weights 3 and 1, the second one buffed, a full luck buff of 1 and luck 1, the second
    // weight becomes 2 and the total 5, so the shares are 0.6 and 0.4.
    std::map<const ItemConfig*, double> shares;
    double total = 0;
    for (const auto& row : table.ProbabilitiesList) {
        double weight = row.Probability;
        // A row marked for both counts as buffed.
        if (row.LuckBuff)
            weight *= 1 + table.percentBuffOnMaxLuck * luck;
        else if (row.LuckDebuff)
            weight *= 1 - table.percentDebuffOnMaxLuck * luck;
        // Added up rather than set, because several rows may name the same target.
        shares[row.ProbabilityTarget.get()] += weight;
        total += weight;
    }
    for (auto& [target, share] : shares) share /= total;
    return shares;
}
}  // namespace

TEST(CatchTables, ManyDrawsFromEachShippedTableFollowItsWeightsWithAndWithoutLuck) {
    TestGame game(ShippedFishing());
    // A fixed seed makes the draws repeat from run to run, so the tolerance below cannot fail by
    // chance on one run and pass on the next.
    Random::Seed(20261230);
    constexpr int draws = 20000;
    for (const char* name : {"shallows", "deep_water", "spots"}) {
        const auto table = std::dynamic_pointer_cast<ItemsProbabilities>(
            Resources::Load(std::string("tables/") + name + ".yaml"));
        ASSERT_TRUE(table) << name;
        for (float luck : {0.f, 0.35f, 1.f}) {
            std::map<const ItemConfig*, int> caught;
            for (int i = 0; i < draws; ++i) ++caught[table->GetRandom(nullptr, true, luck).get()];
            // The spread of a share over 20000 draws is at most the root of 0.25 / 20000, about
            // 0.0035, so 0.012 leaves more than three times that. A target never drawn reads as 0
            // from the map and is still compared.
            for (const auto& [fish, share] : ExpectedShares(*table, luck))
                EXPECT_NEAR(static_cast<double>(caught[fish]) / draws, share, 0.012)
                    << name << ", luck " << luck << ": " << fish->PublicName;
        }
    }
}

TEST(CatchTables, LuckMakesEveryRarerFishLikelierAndJunkRarerAndNothingCaughtSellsBelowOne) {
    TestGame game(ShippedFishing());
    int junkRows = 0;
    for (const char* name : {"shallows", "deep_water", "spots"}) {
        const auto table = std::dynamic_pointer_cast<ItemsProbabilities>(
            Resources::Load(std::string("tables/") + name + ".yaml"));
        const auto plain = ExpectedShares(*table, 0);
        const auto lucky = ExpectedShares(*table, 0.75f + 0.25f);  // the best rod and float
        for (const auto& row : table->ProbabilitiesList) {
            const ItemConfig* caught = row.ProbabilityTarget.get();
            if (const auto* fish = dynamic_cast<const FishItemConfig*>(caught)) {
                // Priced at the lower end of the size range, so the smallest specimen has to be
                // worth something too.
                EXPECT_GE(fish->GetPriceForFishSize(fish->SizeInMetersRange.x), 1) << fish->PublicName;
            } else {
                ++junkRows;
                EXPECT_TRUE(caught->PriceConfig.CanBeSold) << caught->PublicName;
                EXPECT_GE(caught->CreateInstance()->GetCost(), 1) << caught->PublicName;
                EXPECT_TRUE(caught->ItemRarity) << caught->PublicName << ": the card's gem has a colour";
                EXPECT_LT(lucky.at(caught), plain.at(caught)) << name << ": luck makes junk rarer";
                EXPECT_LT(plain.at(caught), 0.03) << name << ": " << caught->PublicName << " is rare";
            }
            if (row.LuckBuff) {
                EXPECT_GT(lucky.at(caught), plain.at(caught)) << name << ": " << caught->PublicName;
            }
        }
    }
    // Without a junk row the checks in the branch above would never run and the test would pass
    // without having tested them.
    EXPECT_GT(junkRows, 0) << "a little junk bites too";
}

TEST(CatchTables, EveryFishIsHeldAndLiesLooseAsItsOwnModel) {
    auto files = ShippedFishing();
    // Merging keeps entries that are already present, so paths found in both sets do no harm.
    files.merge(ShippedFiles({"templates", "models/fish", "models/structures"}));
    TestGame game(files);
    std::set<const Model*> looks;
    const auto fish = Resources::FindAll<FishItemConfig>("ItemConfigs/fish");
    // Change this number when a fish is added or removed; it also keeps the loop from passing on
    // an empty folder.
    ASSERT_EQ(fish.size(), 15u);
    for (const auto& kind : fish) {
        ASSERT_TRUE(kind->HandViewPrefab && kind->WorldItemPrefab) << kind->PublicName;
        const SceneObject& held = Instantiate(*kind->HandViewPrefab.asset);
        const SceneObject& loose = Instantiate(*kind->WorldItemPrefab.asset);
        // The loose item carries its mesh on a child named Model, the held one on its root object.
        const Model* model =
            loose.GetTransform().Find("Model")->Object().GetComponent<MeshRenderer>()->model.get();
        EXPECT_EQ(held.GetComponent<MeshRenderer>()->model.get(), model) << kind->PublicName;
        // The insert reports false when an earlier fish already uses this very model.
        EXPECT_TRUE(looks.insert(model).second) << kind->PublicName << " looks like another fish";
    }
}
