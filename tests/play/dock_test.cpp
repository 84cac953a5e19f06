#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/inventory/world_items.h"
#include "game/world/doors.h"
#include "support/picture_folder.h"
#include "support/play_through.h"

namespace {
/// From the pier's root along the beach to the quay, then out along the inner side of the south jetty.
const std::vector<Vector3> ToTheGateLever = {
    {0, 1.2f, -52}, {1, 1.2f, -40},        {16, 1.2f, -36},    {30, 1.2f, -28},      {45, 1.2f, -16},
    {52, 1.2f, -6}, {59.5f, 1.25f, -2.6f}, {65, 1.25f, -2.1f}, {70.5f, 1.25f, -2.1f}};

/// A visit to the dock: the gate lever, the crane's net, and the pump on the north jetty.
class Dock : public ::testing::Test {
protected:
    /// Walks from mark to mark; whether it got through.
    bool WalkAlong(const std::vector<Vector3>& places) {
        for (const Vector3& at : places) {
            SceneObject& mark = World::Current().CreateObject("Walk mark " + std::to_string(++_marks));
            mark.GetTransform().SetPosition(at);
            if (!game.WalkTo(mark.Name(), 0.8f, 40)) {
                const Vector3 stuck = game.View().GetTransform().Position();
                ADD_FAILURE() << "stuck at " << stuck.x << " " << stuck.z << " on the way to " << at.x << " "
                              << at.z;
                game.Screenshot(pictures / "dock_stuck.png");
                return false;
            }
        }
        return true;
    }
    /// Puts the crosshair on the thing from near by; whether it can then be worked.
    bool Face(const char* name) {
        if (!game.WalkTo(name, 1.6f, 20) || !game.AimAt(name)) return false;
        game.Frames(2);
        return game.Find("Crosshair/Possible").ActiveInHierarchy();
    }
    /// Local Euler angles from -180 to 180 degrees.
    Vector3 Angles(const char* name) {
        const Vector3 angles = game.Find(name).GetTransform().LocalEulerAngles();
        return {Maths::DeltaAngle(0, angles.x), Maths::DeltaAngle(0, angles.y),
                Maths::DeltaAngle(0, angles.z)};
    }
    float Yaw(const char* name) { return game.Find(name).GetTransform().EulerAngles().y; }
    bool Open(const char* leaf) { return game.Find(leaf).GetComponent<DefaultDoor>()->IsOpen(); }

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
        while (clicks < 10 && std::abs(Angles("Pump/Handle").x - angle) > 0.1f) {
            game.Loudness();
            game.Click();
            game.Frames(3);
            squeak = game.Loudness();
            ++clicks;
        }
        return clicks;
    }

    PlayThrough game;
    const PictureFolder pictures;
    float squeak = 0;  ///< How loud the pump's last click was.

private:
    int _marks = 0;
};
}  // namespace

TEST_F(Dock, TheGateLeverOpensTheGateTheNetSpillsItsFindsAndThePumpAnswersFastClicks) {
    game.Tap(Key::Tab);  // the mouse looks, and E or a left click works things
    game.Frames(2);
    ASSERT_TRUE(WalkAlong(ToTheGateLever)) << "past the crane's post without getting stuck";

    // A press of E throws the gate lever over, and both leaves swing out.
    ASSERT_TRUE(Face("Gate lever"));
    const float leftShut = Yaw("Dock/Left gate leaf");
    const float rightShut = Yaw("Dock/Right gate leaf");
    game.Tap(Key::E);
    game.Frames(2);
    EXPECT_NEAR(Angles("Gate lever/Handle").x, 35, 0.1f) << "the handle thrown over";
    EXPECT_TRUE(Open("Dock/Left gate leaf"));
    EXPECT_TRUE(Open("Dock/Right gate leaf")) << "the other leaf goes with it";
    game.Seconds(3);
    EXPECT_NEAR(std::abs(Maths::DeltaAngle(leftShut, Yaw("Dock/Left gate leaf"))), 85, 1.5f);
    EXPECT_NEAR(std::abs(Maths::DeltaAngle(rightShut, Yaw("Dock/Right gate leaf"))), 85, 1.5f);
    game.Screenshot(pictures / "dock_gate_open.png");

    // By touch, a long press of the Interact button hauls the net, which spills two or three finds, once.
    ASSERT_TRUE(WalkAlong({{71.8f, 1.25f, -3}}));
    ASSERT_TRUE(game.AimAt("Crane/Arm/Hook/Net"));
    game.Frames(2);
    ASSERT_TRUE(game.Find("Crosshair/Possible").ActiveInHierarchy()) << "the net is in reach";
    game.Tap(Key::Tab);
    game.Frames(2);
    const Vector3 net = game.Find("Crane/Arm/Hook/Net").GetTransform().Position();
    const std::size_t before = LyingNear(net).size();
    const auto button = game.ScreenPointOf("Walking controls/Interact slot/Interact button");
    ASSERT_TRUE(button) << "the Interact button shows under the net";
    game.FingerDown(1, *button);
    game.Seconds(1);
    EXPECT_EQ(LyingNear(net).size(), before) << "a short press is not enough";
    game.Seconds(0.7f);
    game.FingerUp(1, *button);
    game.Seconds(2);
    const std::vector<Vector3> spilled = LyingNear(net);
    EXPECT_GE(spilled.size() - before, 2u);
    EXPECT_LE(spilled.size() - before, 3u);
    for (const Vector3& find : spilled) EXPECT_LT(find.y, net.y - 1) << "fallen out of the net";
    game.Screenshot(pictures / "dock_net_spilled.png");
    game.FingerDown(1, *button);
    game.Seconds(2);
    game.FingerUp(1, *button);
    game.Frames(2);
    EXPECT_EQ(LyingNear(net).size(), spilled.size()) << "the net is hauled once a visit";

    // Back to the mouse. Clicks in quick succession work the pump, swinging its handle down with a squeak
    // and then up again; slow clicks ebb away before they add up.
    game.Tap(Key::Tab);
    ASSERT_TRUE(
        WalkAlong({{70.5f, 1.25f, -2.1f}, {65, 1.25f, -2.1f}, {59.5f, 1.25f, -2.6f}, {59.5f, 1.25f, 7}}));
    ASSERT_TRUE(Face("Pump"));
    const int down = WorkPump(28);
    EXPECT_NEAR(Angles("Pump/Handle").x, 28, 0.1f) << "down";
    EXPECT_GT(down, 5) << "the first click only picks the pump";
    EXPECT_GT(squeak, 0.002f) << "with a squeak";
    WorkPump(0);
    EXPECT_NEAR(Angles("Pump/Handle").x, 0, 0.1f) << "and up again";
    for (int click = 1; click <= 5; ++click) {
        game.Click();
        game.Seconds(1);
    }
    EXPECT_NEAR(Angles("Pump/Handle").x, 0, 0.1f) << "too slow to work it";
}
