/*
 * Checks when routines run: at once up to their first wait, then on in later frames, until they
 * finish, are stopped, or lose their object or scene. The routines are coroutine lambdas without
 * captures, called on the spot, and what they need comes in as parameters. This matters because
 * parameters live in the coroutine frame, whereas captures would live in a temporary lambda that
 * is gone after the StartRoutine statement.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
/// Runs whatever routine a test hands it.
class Runner : public Component {
public:
    std::vector<std::string> steps;
};

void RegisterRunner(TypeRegistry& registry) { registry.Component<Runner>("Runner"); }

class RoutineTest : public ::testing::Test {
protected:
    Runner& MakeRunner() { return World::Current().CreateObject("Runner").AddComponent<Runner>(); }
    // Scene A holds a Runner from the start and scene B has none, so loading index 1 replaces a
    // scene in which routines can be waiting.
    TestGame game{{{"build.yaml", "scenes: [scenes/a.yaml, scenes/b.yaml]\n"},
                   {"scenes/a.yaml", "- {name: A, components: {Runner: {}}}\n"},
                   {"scenes/b.yaml", "- {name: B}\n"}},
                  RegisterRunner};
};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenCountsGameTime) {
    Runner& runner = MakeRunner();
    runner.StartRoutine([](Runner& r) -> Routine {
        r.steps.push_back("start");
        co_await Seconds(0.5);
        r.steps.push_back("after half a second");
    }(runner));
    EXPECT_EQ(runner.steps.size(), 1u);
    // 29 frames of 1/60 s make about 0.483 s, just short of the 0.5 s waited for, so only some
    // 0.017 s of game time remains.
    game.Frames(29, 1.f / 60.f);
    EXPECT_EQ(runner.steps.size(), 1u);
    Time::SetTimeScale(0);
    game.Frames(120);
    EXPECT_EQ(runner.steps.size(), 1u) << "paused time does not count";
    Time::SetTimeScale(1);
    game.Frames(2);
    EXPECT_EQ(runner.steps.size(), 2u);
}

TEST_F(RoutineTest, StoppedFromInsideItselfRunsOnToItsNextWait) {
    Runner& runner = MakeRunner();
    // The handle exists only once StartRoutine has returned, so the routine gets a shared pointer
    // that is filled afterwards. This works because the first NextFrame suspends the routine
    // before it reads the handle.
    auto handle = std::make_shared<RoutineHandle>();
    *handle = runner.StartRoutine([](Runner& r, std::shared_ptr<RoutineHandle> self) -> Routine {
        co_await NextFrame();
        // Stopping prevents the next resume but does not unwind the running code, so the line
        // below is still recorded.
        r.StopRoutine(*self);
        r.steps.push_back("still running");
        co_await NextFrame();
        r.steps.push_back("never");
    }(runner, handle));
    game.Frames(5);
    EXPECT_EQ(runner.steps, std::vector<std::string>{"still running"});
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDeactivatedButNotWhenItsComponentIsDisabled) {
    Runner& runner = MakeRunner();
    runner.StartRoutine([](Runner& r) -> Routine {
        for (;;) {
            r.steps.push_back("tick");
            co_await NextFrame();
        }
    }(runner));
    runner.SetEnabled(false);
    game.Frames(2);
    // One tick at the start and one in each of the two frames make three, although the component
    // is disabled.
    EXPECT_EQ(runner.steps.size(), 3u);
    // Deactivation ends the routine for good, and activating the object again does not resume it.
    runner.Object().SetActive(false);
    runner.Object().SetActive(true);
    game.Frames(2);
    EXPECT_EQ(runner.steps.size(), 3u);
}

TEST_F(RoutineTest, ASceneReplacedWhileRoutinesWaitFreesThemSafely) {
    Runner* runner = World::Current().Find("A")->GetComponent<Runner>();
    auto alive = std::make_shared<int>(0);
    runner->StartRoutine([](std::shared_ptr<int> keep) -> Routine {
        // The condition may refer to keep because a parameter lives in the coroutine frame as long
        // as the routine waits. The value stays 0, so the routine is still waiting when its scene
        // goes.
        co_await Until([&keep] { return *keep > 0; });
        ++*keep;
    }(alive));
    runner->StartRoutine([](Runner& r) -> Routine {
        co_await Seconds(100);
        r.steps.push_back("never");
    }(*runner));
    auto load = Scenes::LoadAsync(1);
    // The limit of 200 frames turns a load that never ends into a failed assertion instead of a
    // hang. Once the scene is replaced, runner must no longer be used.
    for (int i = 0; i < 200 && !load->IsDone(); ++i) game.Frames(1);
    ASSERT_TRUE(load->IsDone());
    EXPECT_EQ(World::Current().Find("A"), nullptr);
    EXPECT_NE(World::Current().Find("B"), nullptr);
    EXPECT_EQ(alive.use_count(), 1) << "the waiting routine's frame was freed";
    game.Frames(3);
}

TEST_F(RoutineTest, UntilGoesStraightOnWhenItHoldsAlready) {
    Runner& runner = MakeRunner();
    runner.StartRoutine([](Runner& r) -> Routine {
        // This test runs no frame, so "done" can only come from within the StartRoutine call.
        co_await Until([] { return true; });
        r.steps.push_back("done");
    }(runner));
    EXPECT_EQ(runner.steps.size(), 1u);
}
