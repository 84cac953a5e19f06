/*
 * Tests how ItemPhysics turns an object's body, colliders and navigation agent off while it is
 * held and back on afterwards. Most tests go through the hand, whose pick-up and release reach the
 * component; one calls Disable and Enable itself, naming the hand as the client, before a first
 * frame has run. Frame counts matter throughout: 60 frames are a second, the time the agent waits
 * after a release.
 */
#include "game/held_objects/item_physics.h"

#include <gtest/gtest.h>

#include "engine/physics/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "held_content.h"

namespace {
using namespace HeldContent;

class ItemPhysicsTest : public ::testing::Test {
protected:
    ItemPhysicsTest() { Probe::Journal().clear(); }

    TestGame game{Files(), Probe::Register};
    Lifetime listener;
};

const std::string WithAgent = "    NavigationAgent: {}\n    ItemPhysics: {colliders: [A], agent: A}\n";

std::string AgentBuoy() {
    std::string buoy = Buoy("A", 5);
    // Swaps Buoy's ItemPhysics line for one that also names an agent. The searched text must match
    // Buoy's output to the letter, and 34 is its length with the line break; if it is not found,
    // replace throws std::out_of_range.
    buoy.replace(buoy.find("    ItemPhysics: {colliders: [A]}\n"), 34, WithAgent);
    return buoy;
}
}  // namespace

TEST_F(ItemPhysicsTest, PickingUpSwitchesBodyCollidersAndAgentOffBeforeTellingTheListeners) {
    game.Build(Hand + AgentBuoy());
    game.Frames(1);
    SceneObject& buoy = Find("A");
    auto& physics = *buoy.GetComponent<ItemPhysics>();
    auto& body = *buoy.GetComponent<Rigidbody>();
    auto& collider = *buoy.GetComponent<Collider>();
    auto& agent = *buoy.GetComponent<NavigationAgent>();
    auto& journal = Probe::Journal();
    // Read inside the listener, so it shows the parts as they are at the time of the event. Plain
    // "kinematic" means that collider and agent are both off already.
    const auto state = [&] {
        return std::string(body.isKinematic ? "kinematic" : "dynamic") +
               (collider.Enabled() ? ", solid" : "") + (agent.Enabled() ? ", agent" : "");
    };
    physics.OnCollidersDisableEvent.Subscribe(listener, [&] { journal.push_back("off: " + state()); });
    physics.OnCollidersDisableObjectEvent.Subscribe(
        listener, [&](SceneObject& object) { journal.push_back("off object " + object.Name()); });

    HandOf().PickUp(&Item("A"));
    EXPECT_EQ(journal, (std::vector<std::string>{"off: kinematic", "off object A"}));
    EXPECT_EQ(physics.GetRigidBody(), &body);
}

TEST_F(ItemPhysicsTest, TheAgentComesBackASecondAfterReleaseWithTheBodyStilledUnlessPickedUpAgain) {
    game.Build(Hand + AgentBuoy());
    game.Frames(1);
    SceneObject& buoy = Find("A");
    auto& body = *buoy.GetComponent<Rigidbody>();
    auto& agent = *buoy.GetComponent<NavigationAgent>();

    HandOf().PickUp(&Item("A"));
    HandOf().ReleaseCurrentItem();
    game.Frames(30);
    // Picked up again half a second after the release. The 60 frames that follow run past the
    // moment when the first release would have started the agent.
    HandOf().PickUp(&Item("A"));
    game.Frames(60);
    EXPECT_FALSE(agent.Enabled()) << "the pending start was cancelled";

    HandOf().ReleaseCurrentItem();
    game.Frames(30);
    EXPECT_FALSE(agent.Enabled());
    EXPECT_GT(glm::length(body.Velocity()), 1) << "thrown";
    // 30 + 32 frames are 62, just over the one-second wait. The body's velocity is read one frame
    // after that, once it has been stilled.
    game.Frames(32);
    EXPECT_TRUE(agent.Enabled());
    game.Frames(1);
    EXPECT_EQ(body.Velocity(), Vector3(0));
}

TEST_F(ItemPhysicsTest, WithoutAnAgentTheThrowKeepsTheObjectMoving) {
    game.Build(Hand + Buoy("A", 5));
    game.Frames(1);
    HandOf().PickUp(&Item("A"));
    HandOf().ReleaseCurrentItem();
    // 1.5 s, past the point at which an object with an agent would have been stopped.
    game.Frames(90);
    EXPECT_NEAR(Find("A").GetComponent<Rigidbody>()->Velocity().x, 3, 1e-3f);
}

TEST_F(ItemPhysicsTest, RequestsBeforeTheFirstFrameAreKeptAndSettleThen) {
    game.Build(Hand + Buoy("A", 5) + Buoy("B", -5));
    auto& a = *Find("A").GetComponent<ItemPhysics>();
    auto& b = *Find("B").GetComponent<ItemPhysics>();
    const Component& client = HandOf();
    // No frame has run since Build. A's request is withdrawn by the same client that made it,
    // while B's stays open and has to take effect in the first frame.
    a.Disable(client);
    a.Enable(client);
    b.Disable(client);
    EXPECT_TRUE(a.IsEnabled()) << "withdrawn before the first frame, on at once";
    game.Frames(1);
    EXPECT_FALSE(Find("A").GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(Find("B").GetComponent<Rigidbody>()->isKinematic) << "still held off once settled";
    EXPECT_FALSE(Find("B").GetComponent<Collider>()->Enabled());
}

TEST_F(ItemPhysicsTest, TheEditorFillsTheColliderListFromTheObjectOrFromItAndEverythingBelow) {
    const std::string below =
        "  children:\n    - name: Float\n      components: {BoxCollider: {}}\n"
        "      children: [{name: Line, components: {SphereCollider: {}}}]\n";
    game.Build(Buoy("A", 0, "{}", "    BoxCollider: {}\n" + below));
    auto& physics = *Find("A").GetComponent<ItemPhysics>();
    const auto owners = [&] {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : physics.colliders) names.push_back(collider->Object().Name());
        return names;
    };
    physics.GetCollidersFromChildren();
    // Outside the editor the call leaves the list from the scene text as it was, with its single
    // entry.
    EXPECT_EQ(owners(), std::vector<std::string>{"A"}) << "a command of the editor only";

    Application::SetInEditor(true);
    physics.GetCollidersFromChildren();
    // A appears twice because it has a sphere and a box collider. The search goes below direct
    // children, as Line hangs under Float. The next call replaces the list rather than adding to
    // it, which brings it back to two.
    EXPECT_EQ(owners(), (std::vector<std::string>{"A", "A", "Float", "Line"}));
    physics.GetCollidersFromThis();
    EXPECT_EQ(owners(), (std::vector<std::string>{"A", "A"}));
}
