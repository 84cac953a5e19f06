#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/maths.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/world_items.h"
#include "game/world/doors.h"
#include "game/world/lever.h"
#include "support/island_steps.h"
#include "support/picture_folder.h"
#include "support/play_through.h"

using namespace IslandSteps;

namespace {
/// From the boathouse's front down to the quay, then out along the inner side of the south jetty,
/// clear of the crane's post and its levers by the outer edge.
const std::vector<Vector3> ToTheGateLever = {
    {46, 1.2f, 4}, {52, 1.2f, -6}, {59.5f, 1.25f, -2.6f}, {65, 1.25f, -2.1f}, {70.5f, 1.25f, -2.1f}};
/// Back along the jetty's inner side to the quay, and across the strip behind the basin to the north
/// jetty: a straight walk from the crane toward the pump ends at the basin's edge, with the pump across
/// the water.
const std::vector<Vector3> ToThePump = {
    {70.5f, 1.25f, -2.1f}, {65, 1.25f, -2.1f}, {59.5f, 1.25f, -2.6f}, {59.5f, 1.25f, 7}};
/// From the pump back along the beach to the pier's root and round behind the fishmonger's stall.
const std::vector<Vector3> ToTheBuoys = {{59.5f, 1.25f, 7}, {59.5f, 1.25f, -2.6f}, {52, 1.2f, -6},
                                         {45, 1.2f, -16},   {30, 1.2f, -28},       {16, 1.2f, -36},
                                         {1, 1.2f, -40},    {0, 1.2f, -45},        {-4, 1.2f, -44}};

/// One walk round the island's machines from a new start: the boathouse, the dock and the buoy basket.
class IslandRound : public ::testing::Test {
protected:
    bool Walk(const std::vector<Vector3>& marks) { return WalkBy(game, marks, pictures); }
    float Yaw(const char* name) { return game.Find(name).GetTransform().EulerAngles().y; }
    bool Open(const char* leaf) { return game.Find(leaf).GetComponent<DefaultDoor>()->IsOpen(); }
    /// The crane's arm as the player sees it turned: world pitch, yaw and roll from -180 to 180 degrees.
    Vector3 Arm() {
        const Vector3 angles = game.Find("Crane/Arm").GetTransform().EulerAngles();
        return {Maths::DeltaAngle(0, angles.x), Maths::DeltaAngle(0, angles.y),
                Maths::DeltaAngle(0, angles.z)};
    }
    float CraneLever() { return game.Find("Crane lever").GetComponent<Lever>()->MovementPercent(); }

    /// Loose items lying within a few metres of a place, seen from above.
    static std::vector<Vector3> LyingNear(Vector3 place) {
        std::vector<Vector3> found;
        for (const Inventory::WorldItemObject* item : FindObjectsOfType<Inventory::WorldItemObject>()) {
            const Vector3 at = item->GetTransform().Position();
            if (!item->Object().IsBeingDestroyed() &&
                glm::distance(Vector2(at.x, at.z), Vector2(place.x, place.z)) < 3)
                found.push_back(at);
        }
        return found;
    }

    /// Clicks fast at the pump until its handle stands at the angle, at most ten times; how many it took.
    int WorkPump(float angle) {
        int clicks = 0;
        while (clicks < 10 && std::abs(LocalAngles(game, "Pump/Handle").x - angle) > 0.1f) {
            game.Loudness();
            game.Click();
            game.Frames(3);
            squeak = game.Loudness();
            ++clicks;
        }
        return clicks;
    }

    Vector2 InteractButton() {
        const auto at = game.ScreenPointOf("Walking controls/Interact slot/Interact button");
        if (!at) ADD_FAILURE() << "no Interact button on the screen";
        return at.value_or(Vector2(-1));
    }

    void TheGateLeverOpensTheGate();
    void SwingTheCraneOutByMouse();
    void SwingTheCraneBackByTouch();
    void TheCraneSwingsByMouseAndByTouch();
    void TheNetSpillsItsFindsOnTheJetty();
    void ThePumpAnswersFastClicks();
    void TheButtonsKeepClearOfEachOther(const std::string& picture);

    PlayThrough game;
    PictureFolder pictures;
    float squeak = 0;  ///< How loud the pump's last click was.
};

// A press of E throws the gate lever over, and both leaves swing out.
void IslandRound::TheGateLeverOpensTheGate() {
    ASSERT_TRUE(Face(game, "Gate lever"));
    const float leftShut = Yaw("Dock/Left gate leaf");
    const float rightShut = Yaw("Dock/Right gate leaf");
    game.Tap(Key::E);
    game.Frames(2);
    EXPECT_NEAR(LocalAngles(game, "Gate lever/Handle").x, 35, 0.1f) << "the handle thrown over";
    EXPECT_TRUE(Open("Dock/Left gate leaf"));
    EXPECT_TRUE(Open("Dock/Right gate leaf")) << "the other leaf goes with it";
    game.Seconds(3);
    EXPECT_NEAR(std::abs(Maths::DeltaAngle(leftShut, Yaw("Dock/Left gate leaf"))), 85, 1.5f);
    EXPECT_NEAR(std::abs(Maths::DeltaAngle(rightShut, Yaw("Dock/Right gate leaf"))), 85, 1.5f);
    game.Screenshot(pictures / "dock_gate_open.png");
}

// With the mouse looking, E held while the mouse moves to the right swings the lever out to its far end;
// it stays there once let go.
void IslandRound::SwingTheCraneOutByMouse() {
    ASSERT_TRUE(Aim(game, "Crane lever"));
    game.Press(Key::E);
    for (int frame = 0; frame < 60 && CraneLever() < 1; ++frame) {
        game.MoveMouse({20, 0});
        game.Frames(1);
    }
    game.Release(Key::E);
    game.Frames(2);
    EXPECT_EQ(CraneLever(), 1) << "swung out to its end, and no further";
    game.Seconds(1);
    EXPECT_EQ(CraneLever(), 1) << "let go, it stays";
}

// A thumb on the Interact button holds the crane's lever while another finger swipes to the left across
// the screen. The swipe turns the view off the lever long before its end, and the button stays under the
// thumb until it lifts, so one stroke brings the lever all the way back.
void IslandRound::SwingTheCraneBackByTouch() {
    ASSERT_TRUE(Aim(game, "Crane lever"));
    const Vector2 button = InteractButton();
    const Vector2 look = game.ScreenSize() * Vector2(0.95f, 0.6f);
    game.FingerDown(1, button);
    game.FingerDown(2, look);
    game.Frames(2);
    constexpr int strokeFrames = 60;
    const float strokeLength = game.ScreenSize().x * 0.7f;
    for (int frame = 1; frame <= strokeFrames; ++frame) {
        game.FingerMove(2, look - Vector2(strokeLength * static_cast<float>(frame) / strokeFrames, 0));
        game.Frames(1);
    }
    EXPECT_FALSE(Shown(game, "Crosshair/Possible")) << "the view has turned off the lever";
    EXPECT_TRUE(Shown(game, "Walking controls/Interact slot/Interact button"))
        << "the button stays under the thumb";
    game.FingerUp(2, look - Vector2(strokeLength, 0));
    game.FingerUp(1, button);
    game.Frames(2);
    EXPECT_FALSE(Shown(game, "Walking controls/Interact slot/Interact button"))
        << "and goes once the thumb lifts";
}

// The crane's arm stands level along the jetty. It swings with its lever, level all the while: out to the
// lever's far end with the mouse, and back in one stroke by touch.
void IslandRound::TheCraneSwingsByMouseAndByTouch() {
    EXPECT_NEAR(Arm().x, 0, 0.1f) << "level at rest";
    EXPECT_NEAR(Arm().y, 90, 0.1f) << "out along the jetty";
    EXPECT_NEAR(Arm().z, 0, 0.1f);
    ASSERT_TRUE(Walk({{66.5f, 1.25f, -2.1f}}));
    ASSERT_TRUE(game.AimAt("Crane/Arm/Hook"));
    game.Screenshot(pictures / "crane_at_rest.png");

    SwingTheCraneOutByMouse();
    if (HasFatalFailure()) return;
    EXPECT_NEAR(LocalAngles(game, "Crane lever/Handle").y, 120, 0.5f);
    EXPECT_NEAR(Arm().y, Maths::DeltaAngle(0, 90 + 120), 0.5f) << "the arm with it";
    EXPECT_NEAR(Arm().x, 0, 0.1f) << "still level";
    ASSERT_TRUE(game.AimAt("Crane/Arm/Hook"));
    game.Screenshot(pictures / "crane_swung.png");

    game.Tap(Key::Tab);
    game.Frames(2);
    ASSERT_NE(Input::GetCursorLockMode(), CursorLockMode::Locked) << "touch mode";
    SwingTheCraneBackByTouch();
    EXPECT_EQ(CraneLever(), 0) << "one stroke swings it back to its end, as far as the mouse swung it";
    EXPECT_NEAR(Arm().y, 90, 0.1f);
    EXPECT_NEAR(Arm().x, 0, 0.1f) << "still level";
    game.Tap(Key::Tab);
    game.Frames(2);
}

// From the jetty's end, in touch mode, a long press of the Interact button hauls the net, which spills
// two or three finds onto the stones below it, once.
void IslandRound::TheNetSpillsItsFindsOnTheJetty() {
    ASSERT_TRUE(Walk({{70.5f, 1.25f, -2.1f}, {70.8f, 1.25f, -2.6f}}));
    ASSERT_TRUE(Aim(game, "Crane/Arm/Hook/Net")) << "the net is in reach";
    game.Tap(Key::Tab);
    game.Frames(2);
    const Vector3 net = game.Find("Crane/Arm/Hook/Net").GetTransform().Position();
    const std::size_t before = LyingNear(net).size();
    const Vector2 button = InteractButton();
    game.FingerDown(1, button);
    game.Seconds(1);
    EXPECT_EQ(LyingNear(net).size(), before) << "a short press is not enough";
    game.Seconds(0.7f);
    game.FingerUp(1, button);
    game.Seconds(2);
    const std::vector<Vector3> spilled = LyingNear(net);
    EXPECT_GE(spilled.size() - before, 2u);
    EXPECT_LE(spilled.size() - before, 3u);
    for (const Vector3& find : spilled) {
        EXPECT_LT(find.y, net.y - 1) << "fallen out of the net";
        EXPECT_GT(find.y, 1.2f) << "onto the jetty, not into the sea";
    }
    game.FingerDown(1, button);
    game.Seconds(2);
    game.FingerUp(1, button);
    game.Frames(2);
    EXPECT_EQ(LyingNear(net).size(), spilled.size()) << "the net is hauled once a visit";
    game.Look({0, -250});
    game.Screenshot(pictures / "dock_net_spilled.png");
    game.Tap(Key::Tab);
    game.Frames(2);
}

// Clicks in quick succession work the pump, swinging its handle down with a squeak and then up again;
// slow clicks ebb away before they add up.
void IslandRound::ThePumpAnswersFastClicks() {
    ASSERT_TRUE(Walk(ToThePump));
    ASSERT_TRUE(Face(game, "Pump"));
    const int down = WorkPump(28);
    EXPECT_NEAR(LocalAngles(game, "Pump/Handle").x, 28, 0.1f) << "down";
    EXPECT_GT(down, 5) << "the first click only picks the pump";
    EXPECT_GT(squeak, 0.002f) << "with a squeak";
    WorkPump(0);
    EXPECT_NEAR(LocalAngles(game, "Pump/Handle").x, 0, 0.1f) << "and up again";
    for (int click = 1; click <= 5; ++click) {
        game.Click();
        game.Seconds(1);
    }
    EXPECT_NEAR(LocalAngles(game, "Pump/Handle").x, 0, 0.1f) << "too slow to work it";
}

// Every button on the screen, the touch controls' and the others, has a place of its own. They are all
// round, so two clash when their circles do.
void IslandRound::TheButtonsKeepClearOfEachOther(const std::string& picture) {
    std::vector<const SceneObject*> shown;
    for (const Control* control : FindObjectsOfType<Control>()) {
        const SceneObject& button = control->Object();
        if (button.ActiveInHierarchy() && std::find(shown.begin(), shown.end(), &button) == shown.end())
            shown.push_back(&button);
    }
    EXPECT_GE(shown.size(), 5u) << picture << ": Interact, Jump, Drop, Use and Let go at least";
    const auto circle = [](const SceneObject* button) {
        const Rect area = button->GetComponent<RectTransform>()->ScreenRect();
        return std::pair{area.Center(), std::min(area.Size().x, area.Size().y) / 2};
    };
    for (std::size_t a = 0; a < shown.size(); ++a) {
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const auto [centre, radius] = circle(shown[a]);
            const auto [otherCentre, otherRadius] = circle(shown[b]);
            EXPECT_GE(glm::distance(centre, otherCentre), radius + otherRadius)
                << picture << ": " << shown[a]->Name() << " on " << shown[b]->Name();
        }
    }
    game.Screenshot(pictures / (picture + ".png"));
}
}  // namespace

TEST_F(IslandRound, TheBoathouseKeyTheDocksLeversPumpAndNetAndTheBuoyBasketOneAfterAnother) {
    game.Tap(Key::Tab);  // the mouse looks, and E or a left click works things
    game.Frames(2);
    ASSERT_TRUE(Walk(BeachPath));
    ASSERT_TRUE(UnlockTheBoathouse(game, pictures));

    ASSERT_TRUE(Walk(ToTheGateLever)) << "past the crane's post without getting stuck";
    TheGateLeverOpensTheGate();
    if (HasFatalFailure()) return;
    TheCraneSwingsByMouseAndByTouch();
    if (HasFatalFailure()) return;
    TheNetSpillsItsFindsOnTheJetty();
    if (HasFatalFailure()) return;
    ThePumpAnswersFastClicks();
    if (HasFatalFailure()) return;

    // Back to touch for the buoys, with the buttons that come up while one is carried.
    ASSERT_TRUE(Walk(ToTheBuoys));
    game.Tap(Key::Tab);
    game.Frames(2);
    ASSERT_TRUE(FillTheBuoyBasket(game, pictures));
    ASSERT_TRUE(TakeBuoy(game, "Buoy 3"));
    EXPECT_EQ(BuoysInTheBasket(game), 2) << "one taken out again";
    game.Screenshot(pictures / "a_buoy_taken_out_again.png");

    // Carrying it with the key in hand and another buoy under the crosshair brings up every touch button
    // at once, on a small screen as well.
    ASSERT_TRUE(Hold(game, "Boathouse key"));
    ASSERT_TRUE(game.AimAt("Buoy 2"));
    game.Frames(2);
    EXPECT_TRUE(Shown(game, "Walking controls/Interact slot/Interact button"));
    TheButtonsKeepClearOfEachOther("carrying_with_the_key_1280x720");
    game.Resize(854, 480);
    game.Frames(2);
    TheButtonsKeepClearOfEachOther("carrying_with_the_key_854x480");
}
