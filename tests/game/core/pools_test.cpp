/*
 * Builds pools from YAML and follows the copies they hand out. The queue pool goes round its
 * copies without asking for them back, whereas the take-return pool tracks which are free and can
 * run out. The PoolTest fixture supplies the templates and registers the probe pool, and each test
 * builds its own scene on top. Copies are compared by pointer, so the order of handing out can be
 * checked exactly.
 */
#include "game/core/pools.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace {
// Content can name only a concrete registered type, so the template needs this subclass. Its name
// also appears in the pool's warning.
class ProbesTakeReturnPool : public TakeReturnPool<Probe> {};

void Register(TypeRegistry& registry) {
    Probe::Register(registry);
    registry.Component<ProbesTakeReturnPool>("ProbesTakeReturnPool");
}

// The ball has a position and rotation of its own, which shows whether a pool overrides them.
const TestGame::Files Templates = {
    {"templates/ball.yaml", "name: Ball\nposition: [9, 9, 9]\nrotation: [0, 90, 0]\n"},
    {"templates/probe.yaml", "name: Probe copy\ncomponents: {Probe: {}}\n"},
};

class PoolTest : public ::testing::Test {
protected:
    TestGame game{Templates, Register};
};

template <typename Pool>
Pool& PoolOn(const std::string& object) {
    // Both the object and the pool must exist; neither pointer is checked.
    return *World::Current().Find(object)->GetComponent<Pool>();
}
}  // namespace

TEST_F(PoolTest, AQueuePoolHandsOutItsCopiesInCreationOrderOverAndOver) {
    game.Build(R"(
- name: Pool
  position: [5, 0, 0]
  components:
    GameObjectsQueuePool:
      {instancePrefab: templates/ball.yaml, poolParent: Pool/Copies, spawnInLocalPosition: true, poolSize: 3}
  children:
    - {name: Copies, position: [0, 2, 0]}
- name: At the origin
  position: [5, 0, 0]
  components:
    GameObjectsQueuePool: {instancePrefab: templates/ball.yaml, poolParent: At the origin, poolSize: 1}
)");
    auto& pool = PoolOn<GameObjectsQueuePool>("Pool");
    const auto& copies = pool.GetAllPoolObjects();
    ASSERT_EQ(copies.size(), 3u);
    for (const auto& copy : copies) {
        EXPECT_EQ(copy->GetTransform().Parent(), pool.GetPoolParent());
        // The copy sits on its parent, (5, 0, 0) + (0, 2, 0), and the template's (9, 9, 9) and
        // quarter turn are gone.
        EXPECT_EQ(copy->GetTransform().Position(), Vector3(5, 2, 0));
        EXPECT_EQ(copy->GetTransform().Rotation(), glm::identity<Quaternion>());
    }
    std::vector<SceneObject*> handedOut;
    for (int i = 0; i < 6; ++i) handedOut.push_back(pool.GetNextObject());
    EXPECT_EQ(handedOut, (std::vector<SceneObject*>{copies[0].Get(), copies[1].Get(), copies[2].Get(),
                                                    copies[0].Get(), copies[1].Get(), copies[2].Get()}));

    auto& origin = PoolOn<GameObjectsQueuePool>("At the origin");
    // Without spawnInLocalPosition the copy goes to the world origin, even though its parent
    // stands at (5, 0, 0).
    EXPECT_EQ(origin.GetNextObject()->GetTransform().Position(), Vector3(0));
}

TEST_F(PoolTest, AnOptimizedPoolAddsOneCopyAFrameAndCyclesThroughThoseMadeSoFar) {
    game.Build(R"(
- name: Pool
  components:
    GameObjectsQueuePool: {instancePrefab: templates/ball.yaml, poolSize: 4, optimizeInitialization: true}
)");
    auto& pool = PoolOn<GameObjectsQueuePool>("Pool");
    ASSERT_EQ(pool.GetAllPoolObjects().size(), 1u) << "the first copy comes during creation";
    // With a single copy made so far, the cycle has one step and both calls return it.
    EXPECT_EQ(pool.GetNextObject(), pool.GetNextObject());
    for (std::size_t frame = 1; frame <= 4; ++frame) {
        game.Frames(1);
        // The sizes run 2, 3, 4 and then stay at 4, since growth ends at poolSize.
        EXPECT_EQ(pool.GetAllPoolObjects().size(), std::min<std::size_t>(frame + 1, 4)) << frame;
    }
}

TEST_F(PoolTest, ATakeReturnPoolHandsOutFreeCopiesLastFreedFirstAndTakesBackOnlyItsOwn) {
    game.Build(R"(
- name: Pool
  components:
    ProbesTakeReturnPool: {instancePrefab: templates/probe.yaml, poolSize: 2, logNoFreeObjects: true}
- name: Stranger
  components: {Probe: {}}
)");
    auto& pool = PoolOn<ProbesTakeReturnPool>("Pool");
    // This is a reference to the pool's own list, which keeps creation order while copies are
    // taken and returned.
    const auto& copies = pool.GetAllPoolObjects();
    LogCapture log;
    Probe* first = nullptr;
    Probe* second = nullptr;
    Probe* none = nullptr;
    ASSERT_TRUE(pool.TakeObject(first));
    ASSERT_TRUE(pool.TakeObject(second));
    EXPECT_EQ(first, copies[1].Get()) << "the last one created is taken first";
    EXPECT_EQ(second, copies[0].Get());
    EXPECT_FALSE(pool.TakeObject(none));
    EXPECT_EQ(none, nullptr);
    // The single warning belongs to the one failed take so far, and the table asks for it with
    // logNoFreeObjects.
    EXPECT_EQ(log.At(LogLevel::Warning),
              (std::vector<std::string>{"Pool (ProbesTakeReturnPool): No free objects available!"}));

    pool.ReturnObject(World::Current().Find("Stranger")->GetComponent<Probe>());
    pool.ReturnObject(second);
    // A copy entered twice among the free ones would later go to two takers at once. After these
    // three returns exactly one copy is free, so one take succeeds and the next fails.
    pool.ReturnObject(second);
    Probe* again = nullptr;
    EXPECT_TRUE(pool.TakeObject(again));
    EXPECT_EQ(again, second);
    EXPECT_FALSE(pool.TakeObject(again)) << "neither the stranger nor a second return came in";
}

TEST_F(PoolTest, ACopyWithoutThePooledComponentIsTakenBackWithAnError) {
    // Capturing starts before the build so that errors raised while the pool creates its copies
    // are caught.
    LogCapture log;
    game.Build(R"(
- name: Pool
  components:
    ProbesTakeReturnPool: {instancePrefab: templates/ball.yaml, poolSize: 2}
)");
    // The rejected balls are looked for after a frame has passed, when they must be gone from the
    // world as well as from the pool.
    game.Frames(1);
    EXPECT_TRUE(PoolOn<ProbesTakeReturnPool>("Pool").GetAllPoolObjects().empty());
    EXPECT_EQ(World::Current().Find("Ball"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "templates/ball.yaml has no Probe"));
}
