/*
 * Starts and stops whole games through TestGame and checks what passes from one to the next:
 * process-wide state such as the time scale, the frame count and the world begins anew, while
 * preferences come back from a shared save folder. The inner blocks matter, because a game shuts
 * down at the closing brace and the expectations after it look at what is left behind. Other tests
 * cover a refused start and a refused scene load.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/runtime/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "game/app/scene_loader.h"
#include "support/probe.h"
#include "support/test_game.h"

TEST(Engine, StartingAgainInOneProcessCarriesOverOnlyThePreferences) {
    TempFolder save;
    const TestGame::Files files = {{"build.yaml", "scenes: [scenes/a.yaml]\n"},
                                   {"scenes/a.yaml", "- {name: Loader, components: {SceneLoader: {}}}\n"}};
    {
        TestGame first(files, {}, save.Path());
        first.Frames(3);
        Preferences::SetInt("Money", 12);
        Time::SetTimeScale(0.5f);
        // No draw follows in this block, so a value left over from the first game would hand 0.25
        // to a draw in the second.
        Random::SetNextValues({0.25f});
        World::Current().CreateObject("Stray");
        ASSERT_NE(SceneLoader::Instance(), nullptr);
    }
    TestGame second(files, {}, save.Path());
    EXPECT_EQ(Preferences::GetInt("Money"), 12);
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_EQ(Time::FrameCount(), 0u);
    EXPECT_NE(Random::Value(), 0.25f);
    EXPECT_EQ(World::Current().Find("Stray"), nullptr);
    ASSERT_NE(SceneLoader::Instance(), nullptr);
    EXPECT_EQ(SceneLoader::Instance()->Name(), "Loader");
}

TEST(Engine, ASecondCopyOnTheSameSaveFolderIsRefused) {
    TestGame first;
    EXPECT_THROW((void)TestGame({}, {}, first.SaveFolder()), StartupError);
}

TEST(Engine, QuitReachesEveryCreatedComponentWhileTheSceneIsWhole) {
    Probe::Journal().clear();
    {
        TestGame game({}, Probe::Register);
        game.Build(
            "- {name: A, components: {Probe: {label: a}}}\n- {name: B, active: false, components: {Probe: "
            "{label: b}}}");
        game.Frames(1);
        // Drops the entries of start-up and the frame, so the journal holds only what shutting
        // down adds. B was never active and so never created, which is why none of its callbacks
        // may appear.
        Probe::Journal().clear();
    }
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"a.OnQuit", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Engine, ALoadByAnUnknownNameIsRefusedWithAnError) {
    TestGame game;
    LogCapture log;
    auto load = Scenes::LoadAsync("nowhere");
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no scene named 'nowhere'"));
}
