/*
 * Plays a card's feedbacks twice to check that its panel shows for the set time, that a replay
 * starts that time anew, and that its sound comes from the card's place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/feedback_player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "game/audio/sound_content.h"
#include "game/audio/sounds_player.h"
#include "game/fishing/received_fishing_item_ui.h"

TEST(CatchFeedbacks, ACardIsShownForAWhileAndAgainFromTheStartAndItsSoundPlaysWhereItIs) {
    TestGame game(SoundContent::Files());
    game.Build(SoundContent::Player + R"(
- name: Card
  position: [3, 0, 0]
  components:
    FeedbackPlayer:
      feedbacks:
        - ShowForAWhile: {target: Card/Panel, duration: 1}
        - SoundCue: {soundPreset: sounds/tone.yaml}
  children:
  - {name: Panel, active: false}
)");
    auto* card = World::Current().Find("Card")->GetComponent<FeedbackPlayer>();
    SceneObject* panel = World::Current().Find("Card/Panel");
    card->PlayFeedbacks();
    EXPECT_TRUE(panel->ActiveSelf());
    const auto sources = World::Current().FindObjectsOfType<AudioSource>();
    const bool played = std::any_of(sources.begin(), sources.end(), [](AudioSource* source) {
        // The card stands away from the origin, so a source left at the origin would not match.
        return source->IsPlaying() && source->GetTransform().Position() == Vector3(3, 0, 0);
    });
    EXPECT_TRUE(played);

    game.Frames(45);
    card->StopFeedbacks();
    card->PlayFeedbacks();
    // 90 frames after the first play its one second is over, so a panel still showing must owe it
    // to the replay. Another 20 frames make 65 since the replay, which is past the second as well.
    game.Frames(45);
    EXPECT_TRUE(panel->ActiveSelf()) << "the while started again";
    game.Frames(20);
    EXPECT_FALSE(panel->ActiveSelf());
}
