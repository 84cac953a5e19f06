/*
 * Plays a small scene built from YAML and checks, frame by frame, how a feedback player starts,
 * stops, restores and settles. The fixture's card punches its own scale, shakes its badge and
 * flashes its glow, and the tests read those three values back from the scene. Time moves on
 * through game.Frames, so frame counts mark moments: at 60 a second, 15 frames are 0.25 s.
 */
#include "engine/animation/feedback_player.h"

#include <gtest/gtest.h>

#include "engine/animation/swatch.h"
#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
constexpr float Frame = 1.f / 60.f;
const Color Blue{0, 0, 1, 1};

void Register(TypeRegistry& registry) { registry.Component<Swatch>("Swatch"); }

class FeedbackPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& card = game.Build(R"(
- name: Card
  components:
    FeedbackPlayer:
      feedbacks:
        - ScalePunch: {amount: [1, 1, 1], duration: 0.5, oscillations: 1}
        - PositionShake: {target: Card/Badge, strength: [2, 0, 0], delay: 0.25, duration: 0.5}
        - ColorFlash: {target: Card/Glow, color: "#ff0000", duration: 0.5}
  children:
    - {name: Badge, position: [5, 0, 0]}
    - {name: Glow, components: {Swatch: {color: "#0000ff"}}}
)");
        player = card.GetComponent<FeedbackPlayer>();
        scale = [&card] { return card.GetTransform().LocalScale().x; };
        badge = &World::Current().Find("Card/Badge")->GetTransform();
        glow = World::Current().Find("Card/Glow")->GetComponent<Swatch>();
    }

    // Compares exactly, not within a tolerance: a feedback that has ended or been restored must
    // leave no rounding error behind.
    void ExpectAtRest() {
        EXPECT_EQ(scale(), 1);
        EXPECT_EQ(badge->LocalPosition(), Vector3(5, 0, 0));
        EXPECT_EQ(glow->color, Blue);
    }

    // Built before SetUp runs and with Swatch registered, since the YAML there names that type.
    TestGame game{{}, Register};
    // These pointers own nothing. The scene does, so a test that destroys the badge or the card
    // must not call ExpectAtRest() afterwards.
    FeedbackPlayer* player = nullptr;
    std::function<float()> scale;
    Transform* badge = nullptr;
    Swatch* glow = nullptr;
};
}  // namespace

TEST_F(FeedbackPlayerTest, AReplayStopsRestoresTheInitialValuesThenPlaysFromTheStart) {
    player->PlayFeedbacks();
    game.Frames(15, Frame);
    EXPECT_NEAR(scale(), 1.5f, 1e-3f) << "the top of the punch";
    EXPECT_NEAR(glow->color.r, 0.5f, 1e-3f);

    player->StopFeedbacks();
    // Long enough for the punch to run out, so a scale still at 1.5 shows that the stop froze it.
    game.Frames(30, Frame);
    EXPECT_NEAR(scale(), 1.5f, 1e-3f) << "a stop leaves things where they are";
    player->RestoreInitialValues();
    ExpectAtRest();

    player->PlayFeedbacks();
    game.Frames(1, Frame);
    EXPECT_GT(glow->color.r, 0.9f) << "a flash starts at its colour";
    EXPECT_EQ(badge->LocalPosition(), Vector3(5, 0, 0)) << "the shake waits for its delay";
    game.Frames(14, Frame);
    EXPECT_NEAR(scale(), 1.5f, 1e-3f);
    game.Frames(10, Frame);
    EXPECT_NE(badge->LocalPosition(), Vector3(5, 0, 0));
    // 1 + 14 + 10 + 20 frames make 45, or 0.75 s, the end of the shake: 0.25 s of delay plus 0.5 s
    // of shaking.
    game.Frames(20, Frame);
    ExpectAtRest();
}

TEST_F(FeedbackPlayerTest, PlayedAgainWithoutARestoreItSettlesWhereItRestedAndOutlivesNothing) {
    player->PlayFeedbacks();
    game.Frames(15, Frame);
    player->StopFeedbacks();
    // Starts with the scale still at 1.5. A player that took this for the resting value would
    // settle there and not at 1.
    player->PlayFeedbacks();
    game.Frames(45, Frame);
    ExpectAtRest();

    Destroy(badge->Object());
    game.Frames(1, Frame);
    player->PlayFeedbacks();
    // Twenty frames are 0.33 s, past the shake's delay, so a shake that fell back to the player's
    // own object would show in its position.
    game.Frames(20, Frame);
    EXPECT_EQ(player->GetTransform().LocalPosition(), Vector3(0))
        << "a shake whose target went shakes nothing";
    Destroy(player->Object());
    game.Frames(60, Frame);
    EXPECT_EQ(World::Current().Find("Card"), nullptr);
}

TEST_F(FeedbackPlayerTest, ContentNamesTheKindsAndAFlashWithoutColourIsReported) {
    try {
        game.Build("- {name: Bad, components: {FeedbackPlayer: {feedbacks: [{Wobble: {}}]}}}");
        ADD_FAILURE() << "an unknown kind loads";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("'Wobble' is not a kind of feedback; the kinds are: ColorFlash, "
                            "PositionShake, ScalePunch"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_THROW(
        game.Build("- {name: Bad, components: {FeedbackPlayer: {feedbacks: [{PositionShake: {}}]}}}"),
        ContentError)
        << "a shake needs its strength";

    // Loads without an error, because the lack of anything to colour is found on playing, not on
    // reading.
    SceneObject& plain =
        game.Build("- {name: Plain, components: {FeedbackPlayer: {feedbacks: [ColorFlash: {}]}}}");
    LogCapture log;
    plain.GetComponent<FeedbackPlayer>()->PlayFeedbacks();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Plain has no picture or text for a colour flash"));
}

TEST_F(FeedbackPlayerTest, OneSetToPlayOnEnablePlaysFromTheStartEachTimeItsObjectShows) {
    SceneObject& panel = game.Build(R"(
- name: Panel
  active: false
  components:
    FeedbackPlayer:
      playOnEnable: true
      feedbacks: [ScalePunch: {amount: [1, 1, 1], duration: 0.5, oscillations: 1}]
)");
    const auto panelScale = [&panel] { return panel.GetTransform().LocalScale().x; };
    game.Frames(15, Frame);
    EXPECT_EQ(panelScale(), 1) << "hidden, it waits";
    panel.SetActive(true);
    game.Frames(15, Frame);
    EXPECT_NEAR(panelScale(), 1.5f, 1e-3f) << "shown, it plays";
    panel.SetActive(false);
    panel.SetActive(true);
    // A punch that carried on would be over after these frames and read 1, and one that started
    // from the 1.5 it was hidden at would read 2.
    game.Frames(15, Frame);
    EXPECT_NEAR(panelScale(), 1.5f, 1e-3f) << "shown again mid-way, it starts again from rest";
    game.Frames(30, Frame);
    EXPECT_EQ(panelScale(), 1);

    player->Object().SetActive(false);
    player->Object().SetActive(true);
    game.Frames(15, Frame);
    EXPECT_EQ(scale(), 1) << "one without the setting plays only when told";
}
