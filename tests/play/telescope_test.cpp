/*
 * Plays one visit to the lookout's telescope with keys and mouse and a second by touch, in a
 * single game. Each visit walks into reach, enters the view, checks what the player can see and do
 * there, and leaves it, by Escape the first time and by the close button the second. The eye's
 * position tells the states apart: at the lens inside, away from it outside.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/app/view_setup_controller.h"
#include "support/play_through.h"

namespace {
Vector3 Eye(const PlayThrough& game) { return game.View().GetTransform().Position(); }

// Leaves height out, so that going up or down a slope does not count as walking: (0, 1, 0) and (3,
// 5, 4) are 5 apart.
float Flat(Vector3 a, Vector3 b) { return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z)); }

bool Shown(PlayThrough& game, const char* name) { return game.Find(name).ActiveInHierarchy(); }
}  // namespace

TEST(Telescope, TheLookoutsViewHoldsThePlayerFreesTheCursorAndEscapeLeavesIt) {
    PlayThrough game;
    game.Tap(Key::Tab);
    game.Frames(2);
    ASSERT_TRUE(game.AimAt("Lookout"));
    ASSERT_TRUE(game.WalkTo("Lookout", 2.2f, 60)) << "up the hill to the lookout";
    game.Seconds(0.5f);
    // Aims anew because the direction set from far off need not meet the lookout from close by,
    // and the crosshair answers to what is straight ahead.
    ASSERT_TRUE(game.AimAt("Lookout"));
    game.Frames(2);
    EXPECT_TRUE(Shown(game, "Crosshair/Possible")) << "the crosshair says the telescope can be used";
    EXPECT_FALSE(Shown(game, "View close button"));

    game.Tap(Key::E);
    game.Seconds(0.5f);
    const ViewSetupController& views = *ViewSetupController::Instance();
    EXPECT_TRUE(views.IsCustomSetupActive());
    // The lens position is kept for the check after Escape, where the eye must have moved away
    // from it.
    const Vector3 lens = game.Find("Lookout/Tube/View").GetTransform().Position();
    EXPECT_LT(glm::distance(Eye(game), lens), 0.01f) << "the eye at the telescope's lens";
    EXPECT_LT(game.View().GetTransform().Forward().y, 0.f) << "looking a little down, over the sea";
    EXPECT_NE(Input::GetCursorLockMode(), CursorLockMode::Locked) << "the view frees the cursor";
    EXPECT_TRUE(Input::CursorVisible());
    EXPECT_TRUE(Shown(game, "View close button"));
    EXPECT_FALSE(Shown(game, "Crosshair")) << "nothing to aim at from inside";

    // Neither walking nor the mouse moves the view.
    const Vector3 inside = Eye(game);
    game.Hold(Key::W, 1);
    game.MoveMouse({150, 40});
    game.Seconds(0.5f);
    EXPECT_LT(glm::distance(Eye(game), inside), 0.01f);
    game.Screenshot(std::filesystem::temp_directory_path() / "stillwater_telescope.png");

    game.Tap(Key::Escape);
    game.Seconds(0.5f);
    EXPECT_FALSE(views.IsCustomSetupActive());
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked) << "the mouse looks again";
    EXPECT_FALSE(Input::CursorVisible());
    EXPECT_FALSE(Shown(game, "View close button"));
    EXPECT_TRUE(Shown(game, "Crosshair"));
    EXPECT_GT(glm::distance(Eye(game), lens), 0.3f) << "back at the player's own eyes";
    const Vector3 outside = Eye(game);
    // Walks backwards, since the telescope stands in front of the player and could block a step
    // forward.
    game.Hold(Key::S, 1);
    game.Seconds(0.3f);
    EXPECT_GT(Flat(Eye(game), outside), 1.f) << "walking again";

    // By touch: the Interact button shows while the telescope is in reach, and the close button leaves.
    game.Tap(Key::Tab);
    // Makes up for the second spent backing away with S, so that the telescope is in reach again
    // before the button is looked for.
    game.Hold(Key::W, 1);
    ASSERT_TRUE(game.AimAt("Lookout"));
    game.Frames(2);
    ASSERT_TRUE(Shown(game, "Interact button"));
    game.TapOn("Interact button");
    game.Seconds(0.5f);
    EXPECT_TRUE(views.IsCustomSetupActive());
    EXPECT_FALSE(Shown(game, "Interact button")) << "nothing else to use from inside";
    game.TapOn("View close button");
    game.Seconds(0.5f);
    EXPECT_FALSE(views.IsCustomSetupActive());
    // The player still stands within reach, so turning the view away is what must hide the button.
    game.Look({0, 300});
    game.Frames(2);
    EXPECT_FALSE(Shown(game, "Interact button")) << "looking at the sky, there is nothing to use";
}
