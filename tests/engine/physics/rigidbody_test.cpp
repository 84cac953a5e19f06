/*
 * Drops, pushes, holds and throws bodies over a floor and checks where the simulation takes them.
 * Tests build Scene, at times with more objects appended, change a Rigidbody or a Transform, and
 * then step frames so that physics can act on it. Body position and transform position are read
 * separately, because the drawn transform may lag behind the latest step.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/floor.h"
#include "support/test_game.h"

namespace {
const std::string Scene = FloorYaml(40) + R"(
- name: Crate
  position: [0, 3, 0]
  components:
    BoxCollider: {size: [1, 1, 1]}
    Rigidbody: {mass: 2}
)";

class RigidbodyTest : public ::testing::Test {
protected:
    TestGame game;

    // Looks the crate up by name at each call and dereferences the result unchecked, so a scene
    // holding a Crate must have been built first.
    Rigidbody& Crate() { return *World::Current().Find("Crate")->GetComponent<Rigidbody>(); }
    Transform& CrateTransform() { return World::Current().Find("Crate")->GetTransform(); }
};
}  // namespace

TEST_F(RigidbodyTest, FallsOntoTheFloorAndIsDrawnBetweenSteps) {
    game.Build(Scene);
    game.Frames(6);
    EXPECT_LT(Crate().Velocity().y, -0.5f);
    // At 144 frames a second most frames run no step, yet the drawn crate moves in each of them.
    float drawn = CrateTransform().Position().y;
    // Twelve frames of 1/144 s make 1/12 s, or five steps of 1/60 s. The drawn height must fall in
    // all twelve, yet stay at or above the body's, since the body already stands at the end of the
    // latest step.
    for (int frame = 0; frame < 12; ++frame) {
        game.Frames(1, 1.f / 144);
        EXPECT_LT(CrateTransform().Position().y, drawn) << frame;
        EXPECT_GE(CrateTransform().Position().y, Crate().Position().y - 1e-5f) << "it never runs ahead";
        drawn = CrateTransform().Position().y;
    }
    // Time to land and settle: a crate 1 m high rests with its middle half a metre over the floor.
    game.Frames(120);
    EXPECT_NEAR(CrateTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(Crate().Velocity()), 0, 0.05f);
    auto hit = Physics::Raycast({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->AttachedRigidbody(), &Crate());
}

TEST_F(RigidbodyTest, ForcesImpulsesAndDragChangeTheVelocityAsTheirModeSays) {
    game.Build(Scene);
    Rigidbody& crate = Crate();
    crate.useGravity = false;
    game.Frames(1);
    crate.SetVelocity(Vector3(0));
    // 4 / 2 kg gives 2 m/s, readable before any frame has run. VelocityChange below ignores the
    // mass, so its 1 stays 1.
    crate.AddForce({4, 0, 0}, ForceKind::Impulse);
    EXPECT_EQ(crate.Velocity(), Vector3(2, 0, 0)) << "an impulse acts at once, over the mass";
    crate.AddForce({0, 0, 1}, ForceKind::VelocityChange);
    crate.AddForce({0, 120, 0}, ForceKind::Force);  // over one step of 1/60 s: 1 m/s for a mass of 2
    game.Frames(1);
    EXPECT_NEAR(crate.Velocity().x, 2, 1e-3f);
    EXPECT_NEAR(crate.Velocity().y, 1, 1e-3f);
    EXPECT_NEAR(crate.Velocity().z, 1, 1e-3f);
    game.Frames(1);
    EXPECT_NEAR(crate.Velocity().y, 1, 1e-3f) << "a force lasts one step";

    // The capture has to exist before the two refused calls, as each is expected to leave one
    // warning in it.
    LogCapture log;
    crate.AddForce({NAN, 0, 0}, ForceKind::Impulse);
    crate.SetVelocity({0, INFINITY, 0});
    EXPECT_NEAR(crate.Velocity().x, 2, 1e-3f) << "values that are no numbers are refused";
    EXPECT_EQ(log.At(LogLevel::Warning).size(), 2u);

    crate.drag = 2;
    game.Frames(60);
    // Each step divides the velocity by 1 + 2/60. After 60 steps that leaves about 0.14 of it, so
    // 2 m/s has come down to roughly 0.28.
    EXPECT_NEAR(crate.Velocity().x, 2 * std::pow(1 / (1 + 2.f / 60), 60.f), 0.01f);
}

TEST_F(RigidbodyTest, AKinematicBodyGoesWhereCodePutsItAndPushesOthers) {
    game.Build(Scene + std::string(R"(
- name: Pusher
  position: [-3, 0.5, 0]
  components:
    BoxCollider: {size: [1, 1, 3]}
    Rigidbody: {isKinematic: true}
)"));
    // Gives the crate time to land, so that the pusher meets it standing on the floor.
    game.Frames(90);
    auto* pusher = World::Current().Find("Pusher")->GetComponent<Rigidbody>();
    EXPECT_NEAR(pusher->Position().y, 0.5f, 1e-5f) << "a kinematic body does not fall";
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty moves of 0.05 m carry the pusher from x = -3 to 0. Its front face ends at 0.5, and
        // a crate half a metre deep on that side must then have its middle near x = 1.
        pusher->MoveTo(pusher->Position() + Vector3(3.f / 60, 0, 0));
        game.Frames(1);
    }
    EXPECT_NEAR(pusher->Position().x, 0, 1e-3f);
    EXPECT_GT(CrateTransform().Position().x, 0.9f) << "the crate was pushed along";
}

TEST_F(RigidbodyTest, AHeldBodyIsKinematicAndCollidesWithNothingThenIsThrown) {
    game.Build(Scene + std::string(R"(
- name: Ball
  position: [0, 1, -5]
  components:
    SphereCollider: {radius: 0.1}
    Rigidbody: {mass: 0.5}
- name: Thin wall
  position: [0, 1, 5]
  components:
    BoxCollider: {size: [4, 4, 0.02]}
)"));
    SceneObject& ball = *World::Current().Find("Ball");
    auto* body = ball.GetComponent<Rigidbody>();
    auto* sphere = ball.GetComponent<Collider>();
    // Picked up: kinematic, collider off; carried about by code.
    body->isKinematic = true;
    sphere->SetEnabled(false);
    for (int frame = 0; frame < 10; ++frame) {
        ball.GetTransform().SetPosition({0, 1.5f, -5 + frame * 0.1f});
        game.Frames(1);
        // The ray spans z from -8 to 2, which covers the ball's path from -5 to -4.1 but stops
        // short of the thin wall at 5.
        EXPECT_FALSE(Physics::Raycast({0, 1.5f, -8}, {0, 0, 1}, 10)) << "a held ball is not in the way";
    }
    EXPECT_NEAR(body->Position().z, -4.1f, 1e-4f);
    // Let go and thrown in the same frame, hard, at a wall thinner than the ball.
    body->isKinematic = false;
    sphere->SetEnabled(true);
    // 50 / 0.5 kg gives 100 m/s at once, with no frame since the body stopped being kinematic.
    // That is about 1.67 m per step against a wall 0.02 m thick, so checking end positions alone
    // could jump right over it.
    body->AddForce({0, 0, 50}, ForceKind::Impulse);
    EXPECT_EQ(body->Velocity(), Vector3(0, 0, 100));
    game.Frames(20);
    EXPECT_LT(body->Position().z, 5);
    EXPECT_GT(body->Position().z, 0) << "it flew";
}

TEST_F(RigidbodyTest, CodeMovesABodyAndAMeshMadeInCodeRestsAsItsHull) {
    game.Build(Scene);
    game.Frames(1);
    CrateTransform().SetPosition({5, 2, 0});
    game.Frames(1);
    EXPECT_NEAR(Crate().Position().x, 5, 1e-4f);
    EXPECT_LT(Crate().Position().y, 2) << "it falls on from where code put it";

    SceneObject& rock = World::Current().CreateObject("Rock");
    rock.GetTransform().SetPosition({-5, 1, 0});
    auto& mesh = rock.AddComponent<MeshCollider>();
    // A tetrahedron; a moving body takes its hull.
    mesh.SetMesh(std::make_shared<TriangleMesh>(
        TriangleMesh{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2}}));
    rock.AddComponent<Rigidbody>();
    game.Frames(120);
    // The base of the tetrahedron lies in its local y = 0 plane, so at rest on the floor the
    // object's own height is 0.
    EXPECT_NEAR(rock.GetTransform().Position().y, 0, 0.05f);

    Destroy(rock);
    game.Frames(1);
    // The ray ends at y = 0.1, above the floor, so the floor cannot be mistaken for a rock that is
    // still there.
    EXPECT_FALSE(Physics::Raycast({-4.8f, 3, 0.2f}, {0, -1, 0}, 2.9f));
}
