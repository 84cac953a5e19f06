/*
 * Holds two fingers down at once, one on the walking stick and one dragging the view, and taps the
 * jump button with both still held. Position and heading from before and after show that each
 * finger did its own work.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "support/play_through.h"

namespace {
float Heading(const PlayThrough& game) {
    const Vector3 forward = game.View().GetTransform().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}
}  // namespace

TEST(PlayByTouch, OneFingerWalksWhileAnotherLooksAndAThirdJumps) {
    PlayThrough game;
    ASSERT_TRUE(game.AimAt("Lookout")) << "facing along the pier, toward the island";
    const Vector3 start = game.View().GetTransform().Position();
    const float heading = Heading(game);
    const Vector2 stick = *game.ScreenPointOf("Stick/Ring");
    const Vector2 look = game.ScreenSize() * Vector2(0.7f, 0.6f);

    // The thumb pushes the stick all the way up; the other hand drags to the right a little each frame.
    game.FingerDown(1, stick);
    game.FingerDown(2, look);
    game.Frames(1);
    game.FingerMove(1, stick + Vector2(0, 90));
    // The peak is followed frame by frame because the player is back on the deck by the end, where
    // the jump no longer shows.
    float highest = start.y;
    for (int frame = 0; frame < 60; ++frame) {
        // The drag grows by 2 pixels a frame, reaching 118 at frame 59, and the finger lifts at
        // 120.
        game.FingerMove(2, look + Vector2(2.f * static_cast<float>(frame), 0));
        if (frame == 20) game.TapOn("Jump button");
        game.Frames(1);
        highest = std::max(highest, game.View().GetTransform().Position().y);
    }
    game.FingerUp(1, stick + Vector2(0, 90));
    game.FingerUp(2, look + Vector2(120, 0));
    // Gives the player time to come to rest before the final height is compared.
    game.Seconds(1);

    const Vector3 end = game.View().GetTransform().Position();
    EXPECT_GT(glm::distance(Vector2(end.x, end.z), Vector2(start.x, start.z)), 2.f) << "walked";
    EXPECT_GT(std::abs(Heading(game) - heading), 5.f) << "turned";
    EXPECT_GT(highest, start.y + 0.3f) << "jumped";
    EXPECT_NEAR(end.y, start.y, 0.1f) << "and landed on the deck";
}
