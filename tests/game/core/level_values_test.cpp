/*
 * Checks how level tables turn a level into a number: linearly, from a curve, and at the limits of
 * int. The first two tests load tables from YAML, while the last fills an IntValueConfig directly
 * and needs no game.
 */
#include "game/core/level_values.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/content/resources.h"
#include "support/test_game.h"

TEST(LevelValues, LinearTablesShiftOnlyTheMainLookUp) {
    TestGame game(
        {{"levels/f.yaml", "FloatValueConfig: {startValue: 10, increasePerLevel: 5, addLevel: 2}\n"},
         {"levels/i.yaml", "IntValueConfig: {startValue: 10, increasePerLevel: 5, addLevel: 2}\n"}});
    auto floats = Resources::Find<FloatValueConfig>("levels/f");
    auto ints = Resources::Find<IntValueConfig>("levels/i");
    // addLevel is added to the level first: 10 + 5 × (3 + 2) = 35. The linear look-up ignores it:
    // 10 + 5 × 3 = 25.
    EXPECT_EQ(floats->GetValueForLevel(3), 35.f);
    EXPECT_EQ(floats->GetLinearValueForLevel(3), 25.f);
    EXPECT_EQ(ints->GetValueForLevel(3), 35);
    EXPECT_EQ(ints->GetLinearValueForLevel(3), 25);
}

TEST(LevelValues, CurvesAddToTheStartAndTheIntTableCutsTowardZero) {
    TestGame game(
        {{"levels/f.yaml",
          "FloatValueConfig: {startValue: 1, useCurve: true, curve: [[0, 0], [10, 20]], "
          "addLevel: 1}\n"},
         {"levels/up.yaml", "IntValueConfig: {startValue: 10, useCurve: true, curve: [[0, 2.9]]}\n"},
         {"levels/down.yaml", "IntValueConfig: {startValue: 10, useCurve: true, curve: [[0, -2.9]]}\n"}});
    auto floats = Resources::Find<FloatValueConfig>("levels/f");
    EXPECT_FLOAT_EQ(floats->GetValueForLevel(2), 7.f) << "the curve at level 3";
    // Without the shift the curve is read at level 2, giving 1 + 4; with it, at level 3, giving 1
    // + 6.
    EXPECT_FLOAT_EQ(floats->GetCurveValueForLevel(2), 5.f);
    EXPECT_EQ(Resources::Find<IntValueConfig>("levels/up")->GetValueForLevel(4), 12);
    // The curve's value is cut before it is added: -2.9 becomes -2, giving 8. Cutting the sum 7.1
    // would give 7.
    EXPECT_EQ(Resources::Find<IntValueConfig>("levels/down")->GetValueForLevel(4), 8);
}

TEST(LevelValues, IntResultsStopAtTheEndsOfTheRange) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    IntValueConfig table;
    table.startValue = Max - 1;
    table.increasePerLevel = 1;
    table.addLevel = 1;
    EXPECT_EQ(table.GetValueForLevel(5), Max);
    // Here even level + addLevel passes the int range, so the sum needs wider arithmetic before
    // the result is limited.
    EXPECT_EQ(table.GetValueForLevel(Max), Max);
    table.startValue = 0;
    table.increasePerLevel = Max;
    EXPECT_EQ(table.GetLinearValueForLevel(Min), Min);
}
