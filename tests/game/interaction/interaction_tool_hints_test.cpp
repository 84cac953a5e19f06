/*
 * Asks for hints by tool kind and follows the label and the waypoint marker through the two
 * seconds a hint stays up. A new hint replaces the text, the marker and the running time of the
 * one before it. Time advances in fixed tenths of a second, so the checks fall clearly before or
 * after the end.
 */
#include "game/interaction/interaction_tool_hints.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/world/waypoints.h"
#include "interaction_content.h"

namespace {
using namespace InteractionContent;

// The key is listed twice: the first match is used, so the third hint's text must never appear.
const char* const Scene = R"(
- name: Hints
  components:
    InteractionToolHints:
      waypointShowTime: 2
      hintText: Label
      rightToolWaypointPlacer: Placer
      hints:
        - {itemType: tools/key.yaml, hintText: The key lies on the beach, highlightTarget: Beach}
        - {itemType: tools/net.yaml, hintText: A net hangs in the boathouse}
        - {itemType: tools/key.yaml, hintText: Never shown}
- name: Label
  components:
    Text: {}
- {name: Beach, position: [4, 0, 9]}
- name: Placer
  components:
    WaypointPlacer: {waypoint: Marker}
- name: Marker
  components:
    Waypoint: {}
)";

class ToolHintsTest : public ::testing::Test {
protected:
    TestGame game{Files(), Register};
    InteractionToolHints* hints = nullptr;
    Text* label = nullptr;

    void SetUp() override {
        game.Build(Scene);
        hints = InteractionToolHints::Instance();
        // The scene holds a single Text, so the front one is the label.
        label = World::Current().FindObjectsOfType<Text>().front();
        game.Frames(1);
    }

    // Steps of 0.1 s: Wait(1.5f) runs 15 frames.
    void Wait(float seconds) { game.Frames(Maths::ToInt(seconds * 10), 0.1f); }
};
}  // namespace

TEST_F(ToolHintsTest, AHintShowsForItsTimeAndALaterOneStartsTheTimeAfresh) {
    hints->ShowHintForInteractionItemType(Tool("key"));
    EXPECT_EQ(label->GetText(), "The key lies on the beach");

    Wait(1.f);
    hints->ShowHintForInteractionItemType(Tool("net"));
    EXPECT_EQ(label->GetText(), "A net hangs in the boathouse");
    // At 2.5 s the key's hint, due to end at 2 s, is past its time, while the net's, shown at 1 s,
    // lasts until 3 s. The next wait reaches 3.1 s.
    Wait(1.5f);
    EXPECT_EQ(label->GetText(), "A net hangs in the boathouse") << "the earlier hint's end does not clear it";
    Wait(0.6f);
    EXPECT_EQ(label->GetText(), "");

    // A kind without a hint, or none, changes nothing.
    hints->ShowHintForInteractionItemType(Tool("key"));
    hints->ShowHintForInteractionItemType(nullptr);
    EXPECT_EQ(label->GetText(), "The key lies on the beach");
}

TEST_F(ToolHintsTest, APausedGameKeepsTheHintUntilItsTimeHasPassed) {
    hints->ShowHintForInteractionItemType(Tool("key"));
    Wait(1.f);
    Time::SetTimeScale(0);
    // Scaled time stands still here, so these 5 s do not count: the hint has used 1 s, then 1.8 s,
    // and ends within the last wait at 2.1 s.
    Wait(5.f);
    EXPECT_EQ(label->GetText(), "The key lies on the beach");
    Time::SetTimeScale(1);
    Wait(0.8f);
    EXPECT_EQ(label->GetText(), "The key lies on the beach");
    Wait(0.3f);
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(ToolHintsTest, TheMarkerPointsAtTheToolWhileItsHintShows) {
    const Waypoint& marker = *World::Current().Find("Marker")->GetComponent<Waypoint>();
    EXPECT_FALSE(marker.Object().ActiveSelf());

    hints->ShowHintForInteractionItemType(Tool("key"));
    EXPECT_TRUE(marker.Object().ActiveSelf());
    EXPECT_EQ(marker.GetTarget(), &World::Current().Find("Beach")->GetTransform());

    // A hint that knows no place shows its text alone.
    hints->ShowHintForInteractionItemType(Tool("net"));
    EXPECT_FALSE(marker.Object().ActiveSelf());

    // Shown again after a hint without a place, so the marker has to come back before its end can
    // be checked.
    hints->ShowHintForInteractionItemType(Tool("key"));
    Wait(2.1f);
    EXPECT_FALSE(marker.Object().ActiveSelf());
    EXPECT_EQ(marker.GetTarget(), nullptr);
}
