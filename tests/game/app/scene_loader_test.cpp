/*
 * Checks when a scene load is accepted or refused, and how a boot object keeps asking until some
 * loader takes its request. The scenes come from an in-memory build list with boot at index 0 and
 * next at index 1. Loads finish over several frames, so the tests step the game until a condition
 * holds and then check the world.
 */
#include "game/app/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/runtime/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
const TestGame::Files Build(const std::string& bootScene) {
    return {{"build.yaml", "scenes: [scenes/boot.yaml, scenes/next.yaml]\n"},
            {"scenes/boot.yaml", bootScene},
            {"scenes/next.yaml", "- {name: Next, components: {SceneLoader: {}}}\n"}};
}

// Tests the condition before each frame, so it may step none. It gives up silently at the limit,
// which is why callers check the result again.
void FramesUntil(TestGame& game, const std::function<bool()>& done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) game.Frames(1);
}
}  // namespace

TEST(SceneLoader, RefusesOutsideTheBuildListAndWhileLoadingThenAcceptsAgain) {
    TestGame game(Build("- {name: Loader, components: {SceneLoader: {}}}\n"));
    SceneLoader* loader = SceneLoader::Instance();
    ASSERT_NE(loader, nullptr);
    // -1 and the count are the nearest indices on either side of the valid range.
    EXPECT_FALSE(loader->TryLoadScene(-1));
    EXPECT_FALSE(loader->TryLoadScene(Scenes::Count()));
    EXPECT_TRUE(loader->TryLoadScene(1));
    // Index 0 is valid; the refusal comes from the load already under way.
    EXPECT_FALSE(loader->TryLoadScene(0));
    FramesUntil(game, [&] { return !loader->IsLoading(); });
    EXPECT_NE(World::Current().Find("Next"), nullptr);
    EXPECT_EQ(SceneLoader::Instance(), loader) << "the new scene's copy removed itself";
    EXPECT_EQ(World::Current().Find("Next")->GetComponent<SceneLoader>(), nullptr);
    EXPECT_NE(World::Current().Find("Loader"), nullptr) << "the loader survives the load";
    EXPECT_TRUE(loader->TryLoadScene(0));
}

TEST(SceneLoader, AnUnknownNameIsAcceptedAndTheLoaderIsIdleAgain) {
    TestGame game(Build("- {name: Loader, components: {SceneLoader: {}}}\n"));
    // True means only that the request was taken, not that such a scene exists.
    EXPECT_TRUE(SceneLoader::TryLoadSceneStatic("nowhere"));
    game.Frames(1);
    EXPECT_FALSE(SceneLoader::Instance()->IsLoading());
}

TEST(OnStartSceneLoader, AsksAgainUntilALoaderAcceptsAndCountsGameTime) {
    TestGame game(
        Build("- {name: Boot, components: {OnStartSceneLoader: {sceneIndex: 1, initialDelay: 0.5, "
              "retryFrequency: 0.25}}}\n"));
    EXPECT_FALSE(SceneLoader::TryLoadSceneStatic(1)) << "no loader yet";
    Time::SetTimeScale(0);
    game.Frames(120);
    // The loader arrives while time stands still, so a wait that ran on real time would end within
    // these frames and load the next scene. Only after the scale returns to 1 may the delay and
    // the retries run out.
    World::Current().CreateObject("Late loader").AddComponent<SceneLoader>();
    game.Frames(60);
    EXPECT_EQ(World::Current().Find("Next"), nullptr) << "paused time does not run the boot's waits";
    Time::SetTimeScale(1);
    FramesUntil(game, [] { return World::Current().Find("Next") != nullptr; });
    EXPECT_NE(World::Current().Find("Next"), nullptr);
    EXPECT_EQ(World::Current().Find("Boot"), nullptr);
}
