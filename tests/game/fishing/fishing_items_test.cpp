/*
 * Checks the price and size of fish items, the state of a rod, and the way item instances relate
 * to the config that made them. Most tests build a config in code, queue the random draws, create
 * an instance from the config and read it back. The queue has to be filled before the instance is
 * created, because a fish draws its size at that moment. The last test takes the longer way, from
 * content text through the resource loader to instances and through save data to a new instance.
 */
#include "game/fishing/fishing_items.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/content/resources.h"
#include "support/test_game.h"

namespace {
// Names the values that matter for the price, so a test can write them with designated
// initializers. An amount left out is 0.
struct FishShape {
    Vector2 sizes;
    int basePrice = 0;
    int fluctuation = 0;
};

// Builds the config directly, without content files, so a price test needs no running game.
std::shared_ptr<FishItemConfig> MakeFish(FishShape shape) {
    auto fish = std::make_shared<FishItemConfig>();
    fish->SizeInMetersRange = shape.sizes;
    fish->PriceConfig.BasePrice = shape.basePrice;
    fish->SizeCausingPriceFluctuation = shape.fluctuation;
    return fish;
}

// Counts the update events of one item. It passes itself as the lifetime of the subscription, so
// the captured `this` and the listener belong to the same object.
struct Updates : Lifetime {
    int count = 0;
    explicit Updates(ItemInstance& instance) {
        instance.OnUpdatedEvent.Subscribe(*this, [this] { ++count; });
    }
};
}  // namespace

// The offset from the base price is cut toward zero before it is added. Size 1.25 lies a quarter
// of the way from 1 to the middle at 2, so the offset is -(1 - 0.25) * 10 = -7.5, cut to -7, and
// the price is 93; 2.75 gives +7 and 107. Sizes outside the range are not clamped: 4 m is twice as
// far from the middle as 3 m and gives 120.
TEST(FishPrice, FollowsSizeAndTruncatesTowardTheBasePrice) {
    const auto fish = MakeFish({.sizes = {1, 3}, .basePrice = 100, .fluctuation = 10});
    for (auto [size, price] : {std::pair{1.f, 90},
                               {1.25f, 93},
                               {1.5f, 95},
                               {2.f, 100},
                               {2.5f, 105},
                               {2.75f, 107},
                               {3.f, 110},
                               {0.5f, 85},
                               {4.f, 120}})
        EXPECT_EQ(fish->GetPriceForFishSize(size), price) << size << " m";
}

// The middle of the range is 1, so 0.6 lies a fifth of the way up to it. Exact arithmetic would
// give an offset of -8 and a price of 92. In single precision the product stays just below 8 and
// is cut to 7, so a change to double would alter the price.
TEST(FishPrice, IsWorkedOutInSinglePrecision) {
    const auto fish = MakeFish({.sizes = {0.5f, 1.5f}, .basePrice = 100, .fluctuation = 10});
    EXPECT_EQ(fish->GetPriceForFishSize(0.6f), 93) << "(1 - t) * 10 is 7.9999995 in single precision";
}

TEST(FishPrice, OneSizeRangeGivesTheBasePriceAndALargeFluctuationCanGoNegative) {
    // A range without width has no share to compute, since that would be 0 / 0, so the base price
    // has to come out unchanged.
    EXPECT_EQ(MakeFish({.sizes = {2, 2}, .basePrice = 40, .fluctuation = 10})->GetPriceForFishSize(2), 40);
    // The smallest fish loses the whole fluctuation, 100 - 150 = -50, and the price is not held at
    // 0.
    EXPECT_EQ(MakeFish({.sizes = {1, 3}, .basePrice = 100, .fluctuation = 150})->GetPriceForFishSize(1), -50);
}

TEST(FishItem, DrawsItsSizeOnceWithinTheRangeAndShowsItWithTwoDecimals) {
    const auto kind = MakeFish({.sizes = {1, 3}, .basePrice = 100, .fluctuation = 10});
    // A draw of 0.5 over 1 to 3 m gives 1 + 0.5 * 2 = 2 m, the middle, where the price is the base
    // price.
    Random::SetNextValues({0.5f});
    const auto fish = std::dynamic_pointer_cast<FishItemInstance>(kind->CreateInstance());
    ASSERT_TRUE(fish);
    EXPECT_FLOAT_EQ(fish->SizeInMeters, 2);
    EXPECT_EQ(fish->GetVisibleData(), "2.00m");
    EXPECT_EQ(fish->GetCost(), 100);

    Random::SetNextValues({1});
    const auto largest = std::dynamic_pointer_cast<FishItemInstance>(kind->CreateInstance());
    EXPECT_EQ(largest->GetVisibleData(), "3.00m");
    EXPECT_EQ(largest->GetCost(), 110);
}

TEST(FishingRod, StartAndStopTellOfTheUpdateAndKeepTheFishingPoint) {
    auto config = std::make_shared<FishingRodConfig>();
    const auto rod = std::dynamic_pointer_cast<FishingRodInstance>(config->CreateInstance());
    ASSERT_TRUE(rod);
    Updates updates(*rod);

    // A stop raises the update even when there is nothing to stop. The start and the second stop
    // add one each, which makes the 3 at the end.
    rod->StopFishing();
    EXPECT_EQ(updates.count, 1) << "also when it was not fishing";
    rod->StartFishing({1, 0, 5});
    EXPECT_TRUE(rod->IsFishing());
    rod->StopFishing();
    EXPECT_FALSE(rod->IsFishing());
    EXPECT_EQ(rod->FishingPoint(), Vector3(1, 0, 5));
    EXPECT_EQ(updates.count, 3);
}

TEST(FishingRod, RodsAndBobbersOfOneDefinitionShareItsParameters) {
    auto rodConfig = std::make_shared<FishingRodConfig>();
    const auto first = std::dynamic_pointer_cast<FishingRodInstance>(rodConfig->CreateInstance());
    const auto second = std::dynamic_pointer_cast<FishingRodInstance>(rodConfig->CreateInstance());
    auto bobberConfig = std::make_shared<BobberConfig>();
    const auto bobber = std::dynamic_pointer_cast<BobberInstance>(bobberConfig->CreateInstance());
    ASSERT_TRUE(first && second && bobber);
    // The values change after the instances were made. Instances holding a copy would still show
    // the old luck, so this proves that they read their config's parameters.
    rodConfig->Parameters.LuckPercents = 15;
    bobberConfig->Parameters.LuckPercents = 5;
    EXPECT_EQ(first->Parameters.LuckPercents, 15);
    EXPECT_EQ(second->Parameters.LuckPercents, 15);
    EXPECT_EQ(bobber->Parameters.LuckPercents, 5);
}

TEST(FishingItems, ContentMakesEachKindAndARestoredFishDrawsANewSize) {
    TestGame game({
        {"ItemConfigs/rod.yaml",
         "FishingRodConfig: {ID: 6b0f3c2e-9a41-4d7e-8b15-2c3d4e5f6a70, StackSize: 1,"
         " Parameters: {LuckPercents: 10}}\n"},
        {"ItemConfigs/bobber.yaml",
         "BobberConfig: {ID: 7c1a4d3f-0b52-4e8f-9c26-3d4e5f6a7b81, Parameters: {LuckPercents: 5}}\n"},
        {"ItemConfigs/perch.yaml",
         "FishItemConfig: {ID: 8d2b5e40-1c63-4f90-ad37-4e5f6a7b8c92,"
         " SizeInMetersRange: [0.2, 0.4], SizeCausingPriceFluctuation: 2,"
         " PriceConfig: {BasePrice: 6}}\n"},
    });
    // The cast gives null when the content is of another kind, so a wrong type name in the text
    // shows up here.
    auto load = [](const char* name) {
        return std::dynamic_pointer_cast<ItemConfig>(Resources::Load(std::string("ItemConfigs/") + name));
    };
    const auto rod = std::dynamic_pointer_cast<FishingRodInstance>(load("rod.yaml")->CreateInstance());
    ASSERT_TRUE(rod);
    EXPECT_EQ(rod->Parameters.LuckPercents, 10);
    EXPECT_TRUE(std::dynamic_pointer_cast<BobberInstance>(load("bobber.yaml")->CreateInstance()));

    // A draw of 0 gives the smallest perch, 0.2 m, which costs 6 - 2 = 4.
    Random::SetNextValues({0});
    const auto fish = load("perch.yaml")->CreateInstance();
    EXPECT_EQ(fish->GetVisibleData(), "0.20m");
    EXPECT_EQ(fish->GetCost(), 4);
    // The next draw differs from the first on purpose of the check: restoring takes 1 from the
    // queue and gives 0.4 m at 6 + 2 = 8, where a saved size would still read 0.20m.
    Random::SetNextValues({1});
    const auto restored = ItemInstance::InstanceFromSaveData(fish->GetSaveData());
    ASSERT_TRUE(std::dynamic_pointer_cast<FishItemInstance>(restored));
    EXPECT_EQ(restored->GetVisibleData(), "0.40m") << "the size is not saved";
    EXPECT_EQ(restored->GetCost(), 8);
}
