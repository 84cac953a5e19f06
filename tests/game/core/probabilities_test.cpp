/*
 * Checks weighted random choice by fixing the random value and asking which row wins. Most tests
 * build tables in code through Row, Table and Draw; the last ones read them from YAML, because
 * rescaling depends on whether the engine runs as an editor. A draw is compared with the running
 * share of the weights, which luck can change and number limits can cut rows out of. Rows are
 * tried in table order, so their order decides ties at a boundary.
 */
#include "game/core/probabilities.h"

#include <gtest/gtest.h>

#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "support/test_game.h"

namespace {
// Shorthand for a table row, in its own field order: buff and debuff come before the limit. A
// limit counts only when limited is true as well.
struct Row {
    float probability;
    int target;
    bool buff = false;
    bool debuff = false;
    bool limited = false;
    int limit = 0;
};

// Fields are set by name because Row orders them differently from the table's rows. The two
// percentages are fractions: 0.5 means half as much again at luck 1.
NumberProbabilities Table(std::initializer_list<Row> rows, float buff = 0, float debuff = 0) {
    NumberProbabilities table;
    for (const Row& row : rows)
        table.ProbabilitiesList.push_back({.Probability = row.probability,
                                           .ProbabilityTarget = row.target,
                                           .IsNumberLimited = row.limited,
                                           .NumberLimit = row.limit,
                                           .LuckBuff = row.buff,
                                           .LuckDebuff = row.debuff});
    table.percentBuffOnMaxLuck = buff;
    table.percentDebuffOnMaxLuck = debuff;
    return table;
}

int Draw(const NumberProbabilities& table, float chance, const std::vector<int>* used = nullptr,
         bool useLuck = false, float luck = 0) {
    // The next random value is set just before the draw, so GetRandom gets this chance instead of
    // a random one.
    Random::SetNextValues({chance});
    return table.GetRandom(used, useLuck, luck);
}
}  // namespace

TEST(Probabilities, TheFirstRowWhoseRunningShareReachesTheDrawWins) {
    // The running shares are 0.3 and 1. A draw equal to a share still belongs to that row, so 0.3
    // gives 1 and 0.3001 gives 2.
    const auto table = Table({{30, 1}, {70, 2}});
    const auto zeroFirst = Table({{0, 9}, {50, 1}, {50, 2}});
    LogCapture log;
    for (auto [chance, target] : {std::pair{0.f, 1}, {0.3f, 1}, {0.3001f, 2}, {1.f, 2}})
        EXPECT_EQ(Draw(table, chance), target) << chance;
    EXPECT_EQ(Draw(zeroFirst, 0), 9) << "0 <= 0 / total";
    EXPECT_EQ(Draw(zeroFirst, 0.01f), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Probabilities, LuckShiftsOnlyMarkedRowsAndOnlyWhenAskedFor) {
    // With luck 0.4 the rows weigh 72 and 24: the boundary moves from 0.8 to 0.75.
    const auto table = Table({{80, 1, false, true}, {20, 2, true, false}}, 0.5f, 0.25f);
    // The marked rows become 80 × (1 - 0.25 × 0.4) = 72 and 20 × (1 + 0.5 × 0.4) = 24, and 72 / 96
    // is exactly the draw.
    EXPECT_EQ(Draw(table, 0.75f, nullptr, true, 0.4f), 1);
    EXPECT_EQ(Draw(table, 0.76f, nullptr, true, 0.4f), 2);
    EXPECT_EQ(Draw(table, 0.8f, nullptr, false, 0.4f), 1) << "luck is ignored without useLuck";
    EXPECT_EQ(Draw(table, 0.8f, nullptr, true, 0), 1) << "luck 0 gives the plain weights";
    EXPECT_EQ(Draw(table, 0.81f, nullptr, true, 0), 2);
    const auto both = Table({{50, 1, true, true}, {50, 2}}, 1, 1);
    // Only the buff is applied to the row with both marks: 50 × (1 + 1 × 0.5) = 75, and 75 / 125 =
    // 0.6.
    EXPECT_EQ(Draw(both, 0.6f, nullptr, true, 0.5f), 1) << "a buff wins over a debuff: 75 of 125";

    // A debuff beyond the whole weight goes negative and lowers the total, so an earlier row's
    // share passes 1 and it wins even the top draw.
    const auto overDebuffed = Table({{50, 1}, {50, 2, false, true}}, 0, 0.5f);
    EXPECT_EQ(Draw(overDebuffed, 1, nullptr, false), 2);
    // Luck 3 makes the second row 50 × (1 - 0.5 × 3) = -25 and the total 25, so the first row's
    // share is 50 / 25 = 2.
    EXPECT_EQ(Draw(overDebuffed, 1, nullptr, true, 3), 1);
}

TEST(Probabilities, NumberLimitsCountOnlyAgainstAGivenList) {
    const auto table = Table({{50, 1, false, false, true, 2}, {50, 2}});
    // The target 1 appears once in the first list, below its limit of 2, and twice in the second,
    // which reaches it.
    const std::vector<int> once = {1, 2}, twice = {1, 2, 1};
    EXPECT_EQ(Draw(table, 0.5f, &once), 1);
    EXPECT_EQ(Draw(table, 0.5f, &twice), 2) << "the second occurrence excludes the row";
    EXPECT_EQ(Draw(table, 0.5f), 1) << "without a list limits are not consulted";

    const auto never = Table({{50, 1, false, false, true, 0}, {50, 2}});
    const std::vector<int> empty;
    // No occurrence is needed: zero uses already reach a limit of 0. The list still has to be
    // given, even if empty.
    EXPECT_EQ(Draw(never, 0, &empty), 2) << "a limit of 0 excludes the row from any list";
}

TEST(Probabilities, ADrawThatMatchesNoRowWarnsAndGivesTheFirstRowOfTheTable) {
    const auto allLimited = Table({{50, 1, false, false, true, 1}, {50, 2, false, false, true, 1}});
    // Both targets have been used once, which is their limit, so no row is left to win.
    const std::vector<int> used = {1, 2};
    // Single-precision running sums stay just below the total, rounded once from double precision.
    const auto shortSum = Table({{0.1f, 1}, {33.3f, 2}, {0.1f, 3}});
    const struct {
        const char* what;
        NumberProbabilities table;
        float chance;
        const std::vector<int>* used;
        int target;
    } cases[] = {
        {"every weight 0", Table({{0, 7}, {0, 8}}), 0.5f, nullptr, 7},
        {"every row over its limit", allLimited, 0, &used, 1},
        {"the top draw above the last running share", shortSum, 1, nullptr, 1},
        {"no rows give an absent target", Table({}), 0.5f, nullptr, 0},
    };
    // The fallback ignores limits and weights: it gives the first row's target, or 0 when there
    // are no rows. A new capture for each case makes the count of one warning apply to that case
    // alone.
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(Draw(c.table, c.chance, c.used), c.target) << c.what;
        EXPECT_EQ(log.At(LogLevel::Warning).size(), 1u) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Chance out of range!")) << c.what;
    }
}

TEST(Probabilities, TemplatesCountByIdentityAndAnAbsentTargetCountsLikeAnyOther) {
    // The two templates are built from equal empty nodes, so nothing but the identity of their
    // assets tells them apart.
    const auto rock = Template<SceneObject>{std::make_shared<TemplateAsset>(Node{})};
    const auto shell = Template<SceneObject>{std::make_shared<TemplateAsset>(Node{})};
    GameObjectsProbabilities table;
    table.ProbabilitiesList = {
        {.Probability = 50, .IsNumberLimited = true, .NumberLimit = 1},
        {.Probability = 50, .ProbabilityTarget = rock, .IsNumberLimited = true, .NumberLimit = 1},
        {.Probability = 50, .ProbabilityTarget = shell}};
    // The default Template stands for the first row, which names no target. Its limit of 1 is
    // reached and the rock's is not, so a draw of 0 falls to the rock. In the second list both
    // limited rows are used up and the unlimited shell remains.
    const std::vector<Template<SceneObject>> used = {Template<SceneObject>{}, shell};
    Random::SetNextValues({0});
    EXPECT_EQ(table.GetRandom(&used).asset, rock.asset) << "the empty row is used up, the rock is not";
    const std::vector<Template<SceneObject>> both = {rock, Template<SceneObject>{}};
    Random::SetNextValues({0});
    EXPECT_EQ(table.GetRandom(&both).asset, shell.asset);
}

namespace {
// The sums are 200, 200 with clamping declined, exactly 100, and 60. These are the cases that
// rescaling has to tell apart.
const TestGame::Files Tables = {
    {"tables/over.yaml", R"(
NumberProbabilities:
  ProbabilitiesList:
    - {Probability: 100, ProbabilityTarget: 1}
    - {Probability: 60, ProbabilityTarget: 2, LuckBuff: true}
    - {Probability: 40, ProbabilityTarget: 3, IsNumberLimited: true, NumberLimit: 2}
)"},
    {"tables/kept.yaml", R"(
NumberProbabilities:
  dontClampProbabilities: true
  ProbabilitiesList: [{Probability: 100}, {Probability: 100}]
)"},
    {"tables/hundred.yaml",
     "NumberProbabilities: {ProbabilitiesList: [{Probability: 70}, {Probability: 30}]}\n"},
    {"tables/sixty.yaml", "NumberProbabilities: {ProbabilitiesList: [{Probability: 60}]}\n"},
    {"tables/objects.yaml", R"(
GameObjectsProbabilities:
  ProbabilitiesList: [{Probability: 10, ProbabilityTarget: templates/shell.yaml}]
)"},
    {"templates/shell.yaml", "name: Shell\n"},
};

std::vector<float> Weights(const std::string& path) {
    std::vector<float> weights;
    for (const auto& row : Resources::Find<NumberProbabilities>(path)->ProbabilitiesList)
        weights.push_back(row.Probability);
    return weights;
}
}  // namespace

TEST(Probabilities, TheEditorScalesASumAbove100DownUnlessTold) {
    TestGame game(Tables, {}, {}, [](EngineOptions& options) { options.editor = true; });
    // The sum of 200 is brought to 100 by halving each weight, which keeps the proportions. Sums
    // of 100 or less stay as written; 60 is not scaled up.
    EXPECT_EQ(Weights("tables/over"), (std::vector<float>{50, 30, 20}));
    EXPECT_EQ(Weights("tables/kept"), (std::vector<float>{100, 100}));
    EXPECT_EQ(Weights("tables/hundred"), (std::vector<float>{70, 30}));
    EXPECT_EQ(Weights("tables/sixty"), (std::vector<float>{60}));

    auto kept = Resources::Find<NumberProbabilities>("tables/kept");
    // The command is reached by its registered name, as a caller without the C++ type would reach
    // it. It rescales even though the table sets dontClampProbabilities, which holds back only the
    // automatic pass.
    TypeRegistry::Current()
        .Find("NumberProbabilities")
        ->FindOperation("ClampSumOfProbabilities")
        ->call(kept.get());
    EXPECT_EQ(Weights("tables/kept"), (std::vector<float>{50, 50})) << "the command rescales when asked";
}

TEST(Probabilities, TablesReadFromContentAndTheGameNeverRescalesThem) {
    TestGame game(Tables);
    auto over = Resources::Find<NumberProbabilities>("tables/over");
    EXPECT_EQ(Weights("tables/over"), (std::vector<float>{100, 60, 40}));
    // Outside the editor even a direct call changes nothing, so the odds stay as the content gives
    // them.
    over->ClampSumOfProbabilities();
    EXPECT_EQ(Weights("tables/over"), (std::vector<float>{100, 60, 40}));
    const auto& third = over->ProbabilitiesList[2];
    EXPECT_TRUE(over->ProbabilitiesList[1].LuckBuff);
    EXPECT_EQ(third.ProbabilityTarget, 3);
    EXPECT_TRUE(third.IsNumberLimited);
    EXPECT_EQ(third.NumberLimit, 2);

    auto objects = Resources::Find<GameObjectsProbabilities>("tables/objects");
    Random::SetNextValues({0.5f});
    // The target was written as a path and has become a template that can be instantiated. The
    // lone row wins the draw whatever its weight of 10.
    SceneObject& shell = Instantiate(*objects->GetRandom().asset);
    EXPECT_EQ(shell.Name(), "Shell");
}
