/*
 * Runs the spawners against tiny templates and probability tables and checks how many copies
 * appear, where, under which parent, and what is logged. Number tables with a single certain row
 * fix the count, while seeds or preset random values steer the remaining draws. The first group
 * shares a fixture around one GameObjectsSpawner, whose copies gather under the object Spawned so
 * they can be counted as its children. The later tests build their own scenes for the simpler
 * spawner, the activator and the two spawners of inventory items.
 */
#include "game/world/spawners.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "game/inventory/item_instance.h"
#include "game/inventory/world_items.h"
#include "game/world/item_spawners.h"
#include "support/test_game.h"

namespace {
// Each number table has one row at 100, so it yields 5, 0 or -2 every time. The negative one is
// there to show that such a count places nothing.
TestGame::Files Files() {
    return {
        {"templates/shell.yaml", "name: Shell\n"},
        {"templates/flower.yaml", "name: Flower\n"},
        {"tables/five.yaml",
         "NumberProbabilities: {ProbabilitiesList: [{Probability: 100, ProbabilityTarget: 5}]}\n"},
        {"tables/none.yaml",
         "NumberProbabilities: {ProbabilitiesList: [{Probability: 100, ProbabilityTarget: 0}]}\n"},
        {"tables/minus.yaml",
         "NumberProbabilities: {ProbabilitiesList: [{Probability: 100, ProbabilityTarget: -2}]}\n"},
        // Flowers are likelier, but at most two of them in a run.
        {"tables/beach.yaml", R"(GameObjectsProbabilities:
  ProbabilitiesList:
    - {Probability: 80, ProbabilityTarget: templates/flower.yaml, IsNumberLimited: true, NumberLimit: 2}
    - {Probability: 20, ProbabilityTarget: templates/shell.yaml}
)"},
    };
}

// The points stand at x = 1, 2 and 3, so a copy's x tells which point it took. Only C is turned,
// by 30 degrees, which would show if copies kept their point's rotation.
const char* const Scene = R"(
- name: Points
  children:
    - {name: A, position: [1, 0, 0]}
    - {name: B, position: [2, 0, 0]}
    - {name: C, position: [3, 0, 0], rotation: [0, 30, 0]}
- {name: Spawned}
- name: Beach
  components:
    GameObjectsSpawner:
      spawnPoints: [Points/A, Points/B, Points/C]
      numberOfItemsProbabilities: tables/five.yaml
      itemsProbabilities: tables/beach.yaml
      setParent: true
      spawnParent: Spawned
      debugLog: true
)";

class SpawnerTest : public ::testing::Test {
protected:
    TestGame game{Files()};
    // Set up before the scene is built, so it hears everything the spawner logs.
    LogCapture log;
    GameObjectsSpawner* spawner = nullptr;

    void SetUp() override {
        game.Build(Scene);
        spawner = World::Current().Find("Beach")->GetComponent<GameObjectsSpawner>();
        game.Frames(1);
    }

    // Returned by value, so a loop may take copies away from the parent while it walks the list.
    static std::vector<Transform*> Spawned() {
        return World::Current().Find("Spawned")->GetTransform().Children();
    }
    // A template that placed nothing has no entry, so callers must check before they use at().
    static std::map<std::string, int> Counts() {
        std::map<std::string, int> counts;
        for (const Transform* copy : Spawned()) ++counts[copy->Object().Name()];
        return counts;
    }
    void UseTable(const char* path) {
        spawner->numberOfItemsProbabilities = Resources::Find<NumberProbabilities>(path);
    }
};
}  // namespace

TEST_F(SpawnerTest, ARunPlacesTheDrawnNumberAndHonoursTheRowLimits) {
    // Several seeds, because a single run could keep to the limit by luck.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        Random::Seed(seed);
        // Detached copies stay in the world but no longer count as children, so each pass starts
        // from zero.
        for (Transform* copy : Spawned()) copy->SetParent(nullptr);
        spawner->Spawn();
        const auto counts = Counts();
        EXPECT_EQ(Spawned().size(), 5u) << seed;
        // At 80 in 100, five free draws would often give more than two flowers; the limit has to
        // push the rest to shells.
        EXPECT_LE(counts.contains("Flower") ? counts.at("Flower") : 0, 2) << seed;
        // The list of used items covers the last run only. If it were carried over, the second
        // seed would show 10.
        EXPECT_EQ(spawner->UsedItems().size(), 5u) << seed;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Beach Spawned 5 out of 5"));
}

TEST_F(SpawnerTest, CopiesStandOnTheirPointsAndTurnInWholeSteps) {
    spawner->useRandomYRotation = true;
    spawner->maxRotationsCount = 4;
    spawner->perRotationAngle = 90;
    spawner->Spawn();
    const std::set<float> points{1, 2, 3};
    for (const Transform* copy : Spawned()) {
        EXPECT_TRUE(points.contains(copy->Position().x)) << copy->Position().x;
        const float yaw = copy->EulerAngles().y;
        // The remainder measures the distance to the nearest multiple of 90, so 359.999 passes as
        // well as 0. A rotation added to C's own would leave 30.
        EXPECT_NEAR(std::remainder(yaw, 90.f), 0, 1e-3f) << "the point's 30 degrees are replaced: " << yaw;
    }
}

TEST_F(SpawnerTest, OnePointToOneItemFillsEveryPointBeforeAnyTakesASecond) {
    spawner->limitOnePointToOneItem = true;
    // The count now comes from the points, three here, and not from the table of five.
    spawner->getNumberOfItemsFromSpawnPoints = true;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        Random::Seed(seed);
        for (Transform* copy : Spawned()) copy->SetParent(nullptr);
        spawner->Spawn();
        std::set<float> taken;
        for (const Transform* copy : Spawned()) taken.insert(copy->Position().x);
        // Three copies at three different x values mean that no point was used twice.
        EXPECT_EQ(taken.size(), 3u) << seed;
    }
    spawner->getNumberOfItemsFromSpawnPoints = false;
    spawner->Spawn();  // five items on three points: the last two go anywhere
    // Counts the distinct points taken, so the two extra items do not raise it to 5.
    EXPECT_EQ(spawner->UsedSpawnPointsCount(), 3);
}

TEST_F(SpawnerTest, SkippedAttemptsDrawNothingAndCountsAreClamped) {
    struct Case {
        const char* table;
        int skip;
        bool clamp;
        Vector2Int range;
        std::size_t placed;
        const char* logged;
    };
    // In turn: five attempts all skipped; a count of zero; a negative count, logged as drawn; 5
    // clamped down to 3; and 0 clamped into -4 to -3, giving -3 and no items. A case without
    // clamping leaves its range empty, since it is not used.
    for (const Case& c : {Case{"tables/five.yaml", 100, false, {}, 0, "Beach Spawned 0 out of 5"},
                          Case{"tables/none.yaml", 0, false, {}, 0, "Beach Spawned 0 out of 0"},
                          Case{"tables/minus.yaml", 0, false, {}, 0, "Beach Spawned 0 out of -2"},
                          Case{"tables/five.yaml", 0, true, {1, 3}, 3, "Beach Spawned 3 out of 3"},
                          Case{"tables/none.yaml", 0, true, {-4, -3}, 0, "Beach Spawned 0 out of -3"}}) {
        // Without this, a line logged by an earlier case could satisfy the check.
        log.Clear();
        for (Transform* copy : Spawned()) copy->SetParent(nullptr);
        UseTable(c.table);
        spawner->skipItemSpawnProbability = c.skip;
        spawner->clampNumberOfItems = c.clamp;
        spawner->clampRange = c.range;
        spawner->Spawn();
        EXPECT_EQ(Spawned().size(), c.placed) << c.logged;
        EXPECT_EQ(spawner->UsedItems().size(), c.placed) << c.logged;
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.logged)) << c.logged;
    }
}

TEST_F(SpawnerTest, ASpreadRunPlacesABatchAFrameOrWaitsItsOwnTimes) {
    spawner->optimizedSpawning = true;
    spawner->maxSpawnPerFrame = 2;
    // The first batch of two comes within the call, and each later frame adds up to two more: 2,
    // 4, then the single one left over.
    spawner->Spawn();
    EXPECT_EQ(Spawned().size(), 2u);
    game.Frames(1);
    EXPECT_EQ(Spawned().size(), 4u);
    game.Frames(1);
    EXPECT_EQ(Spawned().size(), 5u);
    // The summary covers the whole run, though it was spread over three frames.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Beach Spawned 5 out of 5"));

    for (Transform* copy : Spawned()) copy->SetParent(nullptr);
    spawner->useCustomOptimizedTimings = true;
    spawner->customBeforeSpawnDelay = 0.5f;
    spawner->customBetweenSpawnDelay = 1;
    spawner->Spawn();
    const auto countAfter = [&](float seconds) {
        // Turns seconds into frames of a tenth, with a half added so that a product such as 3.9999
        // still gives 4.
        game.Frames(Maths::ToInt(seconds * 10 + 0.5f), 0.1f);
        return Spawned().size();
    };
    // The checks fall at 0.4, 0.6, 1.4 and 1.6 seconds, on either side of the first batch at 0.5
    // and the second at 1.5. Being off the exact moments, they don't depend on how the frame times
    // add up.
    EXPECT_EQ(countAfter(0.4f), 0u);
    EXPECT_EQ(countAfter(0.2f), 2u);
    EXPECT_EQ(countAfter(0.8f), 2u);
    EXPECT_EQ(countAfter(0.2f), 4u);
}

TEST_F(SpawnerTest, ASpawnerLackingPointsOrTablesWarnsAndPlacesNothing) {
    // Each of the first two runs lacks one table and warns. The third also has no number table,
    // but takes its count from the points.
    spawner->itemsProbabilities = nullptr;
    spawner->Spawn();
    spawner->itemsProbabilities = Resources::Find<GameObjectsProbabilities>("tables/beach.yaml");
    spawner->numberOfItemsProbabilities = nullptr;
    spawner->Spawn();
    spawner->getNumberOfItemsFromSpawnPoints = true;
    // With no points the count is zero, so there is nothing to place and nothing to warn about.
    spawner->spawnPoints.clear();
    spawner->Spawn();
    EXPECT_TRUE(Spawned().empty());
    EXPECT_EQ(log.At(LogLevel::Warning).size(), 2u) << "no points means no items either";

    // Now the table asks for five items and there is still no point to put them on, which does
    // warn.
    UseTable("tables/five.yaml");
    spawner->getNumberOfItemsFromSpawnPoints = false;
    spawner->Spawn();
    EXPECT_EQ(log.At(LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(Spawned().empty());
}

TEST(GameObjectsSpawner, TakesItsPointsFromItselfAndItsActiveDescendantsOnlyInTheEditor) {
    TestGame game{Files()};
    game.Build(R"(
- name: Rows
  components:
    GameObjectsSpawner: {}
  children:
    - name: A
      children: [{name: A1}]
    - name: B
      active: false
      children: [{name: B1}]
    - {name: C}
)");
    auto& spawner = *World::Current().Find("Rows")->GetComponent<GameObjectsSpawner>();
    spawner.SetPointsFromChildren();
    EXPECT_TRUE(spawner.spawnPoints.empty()) << "a command of the editor only";

    Application::SetInEditor(true);
    spawner.SetPointsFromChildren();
    // Run twice to show that the list is replaced: appending would give each name twice.
    spawner.SetPointsFromChildren();
    std::vector<std::string> names;
    for (const Ref<Transform>& point : spawner.spawnPoints) names.push_back(point->Object().Name());
    // The spawner's own object comes first, then each branch in depth. B is inactive, so it is
    // left out together with its child B1.
    EXPECT_EQ(names, (std::vector<std::string>{"Rows", "A", "A1", "C"}));
}

TEST(SimpleSpawner, EachPointTakesACopyByItsChance) {
    TestGame game{Files()};
    game.Build(R"(
- {name: A, position: [1, 0, 0], rotation: [0, 45, 0]}
- {name: B, position: [2, 0, 0]}
- name: Scatter
  components:
    ObjectSpawner: {spawnPoints: [A, B], spawnPrefabs: [templates/shell.yaml, templates/flower.yaml]}
)");
    auto& spawner = *World::Current().Find("Scatter")->GetComponent<ObjectSpawner>();
    Transform& scatter = spawner.GetTransform();
    // At a chance of zero no draw may pass, not even the lowest.
    spawner.spawnChance = 0;
    spawner.Spawn();
    EXPECT_EQ(scatter.ChildCount(), 0);

    spawner.spawnChance = 1;
    // For A, 0.5 passes the chance of 1 and 0.9 picks the second of the two templates, the flower.
    // For B the draw of 1 is not below the chance, so it stays empty even at the highest setting.
    Random::SetNextValues({0.5f, 0.9f, 1});  // a pass and its template, then a draw of exactly 1
    spawner.Spawn();
    ASSERT_EQ(scatter.ChildCount(), 1);
    EXPECT_EQ(scatter.Child(0).Object().Name(), "Flower");
    EXPECT_EQ(scatter.Child(0).Position(), Vector3(1, 0, 0));
    // A itself is turned by 45 degrees, so this shows that only the position is taken from the
    // point.
    EXPECT_EQ(scatter.Child(0).EulerAngles(), Vector3(0)) << "copies stand unturned";

    LogCapture log;
    spawner.spawnPrefabs.clear();
    spawner.Spawn();
    // One warning for the run, though there are two points.
    EXPECT_EQ(log.At(LogLevel::Warning).size(), 1u);
}

TEST(SpawnersActivator, RunsItsSpawnersAtOnceOrOneAfterAnotherPassingOverAbsentOnes) {
    TestGame game{Files()};
    game.Build(R"(
- {name: Point}
- {name: Gone}
- name: First
  components: {ObjectSpawner: {spawnPoints: [Point], spawnPrefabs: [templates/shell.yaml], spawnChance: 1}}
- name: Second
  components: {ObjectSpawner: {spawnPoints: [Point], spawnPrefabs: [templates/shell.yaml], spawnChance: 1}}
- name: Third
  components: {ObjectSpawner: {spawnPoints: [Point], spawnPrefabs: [templates/shell.yaml], spawnChance: 1}}
- name: At start
  components:
    SpawnersActivator: {spawners: [First, Second], spawnOnStart: true}
- name: One by one
  components:
    SpawnersActivator: {spawners: [First, Third, Second], optimizeActivation: true, delayBetweenSpawners: 1}
)");
    // An ObjectSpawner keeps its copies as its own children, so the child count is the number
    // placed so far.
    const auto copies = [](const char* name) {
        return World::Current().Find(name)->GetTransform().ChildCount();
    };
    // Only the activator with spawnOnStart acts in this frame. Third appears in the other one's
    // list alone, so its zero shows that the other waits to be called.
    game.Frames(1, 0.1f);
    EXPECT_EQ(copies("First"), 1);
    EXPECT_EQ(copies("Second"), 1);
    EXPECT_EQ(copies("Third"), 0);

    // Leaves a dead reference in the middle of the list, between First and Second.
    Destroy(*World::Current().Find("Third"));
    World::Current().Find("One by one")->GetComponent<SpawnersActivator>()->SpawnAll();
    game.Frames(9, 0.1f);
    EXPECT_EQ(copies("First"), 1) << "the first waits too";
    game.Frames(1, 0.1f);
    EXPECT_EQ(copies("First"), 2);
    // Second stands third in the list, so its turn comes three seconds after the call: one second
    // each for First, the destroyed spawner and itself.
    game.Frames(20, 0.1f);
    EXPECT_EQ(copies("Second"), 2) << "after the third place's delay, the gone spawner passed over";
}

namespace {
// A definition points to the template of the loose object, and the item table draws definitions.
// Gravity is off in the template, so only the toss can move an item.
TestGame::Files ItemFiles() {
    return {
        {"templates/loose_shell.yaml", R"(name: Loose shell
components:
  Interactive: {}
  WorldItemObject: {interactive: ., physicsBody: .}
  SphereCollider: {radius: 0.1}
  Rigidbody: {mass: 0.1, useGravity: false}
)"},
        {"ItemConfigs/shell.yaml",
         "ItemConfig: {ID: 5a1f3c2e-7b6d-4e8f-9a0b-1c2d3e4f5a6b, WorldItemPrefab: "
         "templates/loose_shell.yaml}\n"},
        {"tables/three.yaml",
         "NumberProbabilities: {ProbabilitiesList: [{Probability: 100, ProbabilityTarget: 3}]}\n"},
        {"tables/shells.yaml",
         "ItemsProbabilities: {ProbabilitiesList: [{Probability: 100, ProbabilityTarget: "
         "ItemConfigs/shell.yaml}]}\n"},
    };
}

// Searches the whole world and not one parent, so items placed anywhere are found.
std::vector<Inventory::WorldItemObject*> LooseItems() {
    return World::Current().FindObjectsOfType<Inventory::WorldItemObject>();
}
}  // namespace

TEST(ItemConfigsSpawner, PlacesWorldItemsOfTheDrawnDefinitionsAndTossesThem) {
    TestGame game{ItemFiles()};
    game.Build(R"(
- {name: Point, position: [2, 1, 0]}
- {name: Toss, rotation: [0, 90, 0]}
- {name: Items}
- name: Beach
  components:
    ItemConfigsSpawner:
      spawnPoints: [Point]
      numberOfItemsProbabilities: tables/three.yaml
      itemsProbabilities: tables/shells.yaml
      itemsParent: Items
      throwItemOnSpawn: true
      throwItemForce: 0.2
      throwDirectionTransform: Toss
)");
    // Items are placed within the call. Their positions are compared before any frame runs,
    // because the toss then carries them off the point.
    World::Current().Find("Beach")->GetComponent<ItemConfigsSpawner>()->Spawn();
    const auto items = LooseItems();
    ASSERT_EQ(items.size(), 3u);
    const auto shell = Resources::Find<ItemConfig>("ItemConfigs/shell.yaml");
    for (const Inventory::WorldItemObject* item : items) {
        EXPECT_EQ(item->GetStoredInstance()->Config, shell);
        EXPECT_EQ(item->GetTransform().Parent(), &World::Current().Find("Items")->GetTransform());
        EXPECT_EQ(item->GetTransform().Position(), Vector3(2, 1, 0));
    }
    // The items share one definition but not their state; a shared instance would let a change to
    // one show in the others.
    EXPECT_NE(items[0]->GetStoredInstance(), items[1]->GetStoredInstance()) << "each its own instance";
    game.Frames(3);
    // Toss is turned by 90 degrees about y, so its forward points along +x; the point itself is at
    // x = 2.
    EXPECT_GT(items[0]->GetTransform().Position().x, 2.01f) << "tossed along the direction's forward";
}

TEST(PreciseSpawner, TheOlderSpawnerPlacesOnlyByItsSkipChance) {
    TestGame game{ItemFiles()};
    game.Build(R"(
- {name: Point}
- name: Beach
  components:
    PreciseSpawner: {spawnPoints: [Point], numberOfItemsProbabilities: tables/three.yaml, itemsProbabilities: tables/shells.yaml}
)");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The type is marked deprecated, so naming it raises a warning, which is silenced for this
    // line alone.
    auto& spawner = *World::Current().Find("Beach")->GetComponent<PreciseSpawner>();
#pragma GCC diagnostic pop
    spawner.Spawn();
    // The value works the other way round from GameObjectsSpawner: there 100 skips every attempt,
    // here 0 places none and 100 places them all.
    EXPECT_TRUE(LooseItems().empty()) << "0 places nothing";
    spawner.skipItemSpawnProbability = 100;
    // With one point for three items a working limit would run out of free points after the first.
    // All three still appear, because this spawner never records a point as taken.
    spawner.limitOnePointToOneItem = true;
    spawner.Spawn();
    EXPECT_EQ(LooseItems().size(), 3u) << "100 places every one, on a point that is never marked taken";
}
