/*
 * Runs a CharacterMotor through small scenes built from YAML text and checks where it ends up.
 * Walker steers the motor by setting its velocity each fixed step, Mover drives a platform under
 * it, and Listener steers through the controller callbacks and notes what they report. A typical
 * test builds a scene, runs frames, then compares the motor's position with one worked out from
 * the box sizes. Those sums use a capsule radius of 0.5 and a position at the feet, so standing on
 * the floor means y = 0.
 */
#include "engine/physics/character_motor.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
/// Drives a motor as a player's controller would: walks at `move` along the ground, falls in the air.
class Walker : public Component {
public:
    Vector3 move{0};
    float gravity = -20;
    float jumpSpeed = 0;    ///< Set to jump once.
    int airborneSteps = 0;  ///< Counted once it first stood on the ground.
    bool stood = false;

    static void Describe(Type<Walker>& type) {
        type.Field("move", &Walker::move).Field("gravity", &Walker::gravity);
    }
    // The object must carry a CharacterMotor as well, since the result is dereferenced without a
    // check.
    CharacterMotor& Motor() const { return *Object().GetComponent<CharacterMotor>(); }

    void OnFixedStep() override {
        CharacterMotor& motor = Motor();
        Vector3 velocity = motor.Velocity();
        // Latched, so that an opening drop onto the ground isn't counted in airborneSteps.
        stood = stood || motor.IsGrounded();
        if (motor.IsGrounded()) {
            // Only the direction follows the surface; multiplying by the length of `move` keeps
            // the full speed on slopes. The old velocity is replaced outright, so no fall speed
            // builds up while standing.
            velocity = motor.AlongSurface(move, motor.GroundNormal()) * glm::length(move);
        } else {
            if (stood) ++airborneSteps;
            velocity.y += gravity * Time::FixedDeltaTime();
        }
        // This comes after the branch above, which would otherwise overwrite the jump on the
        // ground. The exchange clears jumpSpeed, so one setting gives one jump.
        if (jumpSpeed > 0) velocity.y = std::exchange(jumpSpeed, 0.f);
        motor.SetVelocity(velocity);
    }
};

/// Moves and turns a kinematic body in the physics step.
class Mover : public Component {
public:
    Vector3 velocity{0};
    float turnSpeed = 0;  ///< Degrees a second about y.

    static void Describe(Type<Mover>& type) {
        type.Field("velocity", &Mover::velocity).Field("turnSpeed", &Mover::turnSpeed);
    }
    void OnFixedStep() override {
        auto* body = Object().GetComponent<Rigidbody>();
        const float dt = Time::FixedDeltaTime();
        body->MoveTo(body->Position() + velocity * dt);
        // Multiplying on the left turns the body about the world's y axis, whatever its rotation.
        // At 90 degrees a second, a step of a sixtieth turns it by 1.5.
        body->TurnTo(Maths::Euler({0, turnSpeed * dt, 0}) * body->Rotation());
    }
};

/// A controller that walks along x on the ground and falls in the air, noting what the motor tells it.
class Listener : public ICharacterController {
public:
    float speed = 0;
    bool nothingIsGround = false;  ///< Overrules the motor on every surface.
    std::set<std::string> movementHits, groundHits, overlaps;

    static void Describe(Type<Listener>& type) {
        type.Field("speed", &Listener::speed).Field("nothingIsGround", &Listener::nothingIsGround);
    }
    CharacterMotor& Motor() const { return *Object().GetComponent<CharacterMotor>(); }

    // The motor calls back into this component from here on. The object needs a CharacterMotor by
    // the time this runs.
    void OnCreate() override { Motor().SetController(this); }
    // Leaving the rotation untouched keeps the facing as it is.
    void UpdateRotation(Quaternion&, float) override {}
    void UpdateVelocity(Vector3& velocity, float seconds) override {
        if (Motor().IsGrounded())
            velocity = {speed, 0, 0};
        else
            velocity.y -= 20 * seconds;
    }
    void ProcessHitStabilityReport(const MotorHit&, HitStabilityReport& report) override {
        // Clearing the flag in the report is how a controller overrules the motor. OnGroundHit
        // receives the changed report, which the suffix it adds makes visible.
        if (nothingIsGround) report.IsStable = false;
    }
    void OnMovementHit(const MotorHit& hit, const HitStabilityReport&) override {
        // A set, because the same surface may be hit in many steps and only its name matters.
        movementHits.insert(hit.collider.Object().Name());
    }
    void OnGroundHit(const MotorHit& hit, const HitStabilityReport& report) override {
        groundHits.insert(hit.collider.Object().Name() + (report.IsStable ? "" : " (not ground)"));
    }
    void OnDiscreteCollisionDetected(const Collider& collider) override {
        overlaps.insert(collider.Object().Name());
    }
};

void Register(TypeRegistry& registry) {
    registry.Component<Walker>("Walker");
    registry.Component<Mover>("Mover");
    registry.Component<Listener>("Listener");
}

bool Overlaps(const CharacterMotor& motor) {
    // Only the count is used; the array is there because the query needs somewhere to write.
    std::array<Collider*, 8> colliders{};
    return motor.OverlapCapsule(colliders) > 0;
}

// The centre is half the height below 0, so the top face lies at y = 0 and the expected heights
// can be read straight off.
const char* Floor = R"(
- name: Floor
  position: [0, -0.5, 0]
  components:
    BoxCollider: {size: [60, 1, 60]}
)";

// Doubled braces come out of fmt as single ones. The name Player matters: the fixture's Build
// finds the walker by it.
std::string WalkerAt(Vector3 position, Vector3 move = Vector3(0)) {
    return fmt::format(R"(
- name: Player
  position: [{}, {}, {}]
  components:
    CharacterMotor: {{}}
    Walker: {{move: [{}, {}, {}]}}
)",
                       position.x, position.y, position.z, move.x, move.y, move.z);
}

// `position` is the centre of the box and `rotation` is in degrees, so a box standing on the floor
// needs y at half its height.
std::string Box(const char* name, Vector3 position, Vector3 size, Vector3 rotation = Vector3(0)) {
    return fmt::format(R"(
- name: {}
  position: [{}, {}, {}]
  rotation: [{}, {}, {}]
  components:
    BoxCollider: {{size: [{}, {}, {}]}}
)",
                       name, position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, size.x,
                       size.y, size.z);
}

class CharacterMotorTest : public ::testing::Test {
protected:
    std::unique_ptr<TestGame> game = std::make_unique<TestGame>(TestGame::Files{}, Register);

    // The reference belongs to the current game and dies with it at the next Restart. The text
    // must contain a Player with a Walker.
    Walker& Build(const std::string& yaml) {
        game->Build(yaml);
        return *World::Current().Find("Player")->GetComponent<Walker>();
    }
    Vector3 Where(const Walker& walker) const { return walker.Motor().Position(); }
    void Restart() {
        // The old game is destroyed before the new one is made. Assigning alone would construct
        // the second while the first was still alive, and World::Current() is shared by both.
        game.reset();
        game = std::make_unique<TestGame>(TestGame::Files{}, Register);
    }
};
}  // namespace

TEST_F(CharacterMotorTest, SlidesAlongAWallAndStaysOnTheGround) {
    Walker& walker = Build(Floor + Box("Wall", {0, 1, 2}, {20, 2, 0.2f}) + WalkerAt({0, 0, 0}, {3, 0, 3}));
    game->Frames(60);
    const Vector3 at = Where(walker);
    // The wall's near face is at 2 - 0.1 = 1.9, and the capsule's radius keeps its centre another
    // 0.5 away, at 1.4. The x part of the walk is unhindered: 3 a second for one second.
    EXPECT_NEAR(at.z, 2 - 0.1f - 0.5f, 0.02f) << "against the wall";
    EXPECT_NEAR(at.x, 3, 0.1f) << "sliding at the speed along it";
    EXPECT_NEAR(at.y, 0, 0.02f);
    EXPECT_TRUE(walker.Motor().IsGrounded());
    EXPECT_EQ(walker.airborneSteps, 0);
}

TEST_F(CharacterMotorTest, StopsStillInNarrowAndWideCorners) {
    for (float opening : {30.f, 90.f, 150.f}) {
        Restart();
        // Two walls meet at x = 4 with `opening` degrees between them; the walker pushes into the corner.
        const float half = opening * 0.5f;
        const Vector3 corner(4, 1, 0);
        auto wall = [&](const char* name, float side) {
            const float yaw = 90 + side * half;  // the wall's length runs along its local z
            const Quaternion turn = Maths::Euler({0, yaw, 0});
            // The wall's centre lies half its length back from the corner, then half its thickness
            // outward, so the inner faces, not the middles, meet at x = 4. For 90 degrees the yaws
            // are 135 and 45.
            return Box(name, corner + turn * Vector3(0, 0, -2.5f) + turn * Vector3(0.1f, 0, 0) * -side,
                       {0.2f, 2, 5}, {0, yaw, 0});
        };
        // Starting at z = 0.3 puts the walker off the middle line, so it doesn't press on both
        // walls evenly from the outset.
        Walker& walker =
            Build(Floor + wall("Left", 1) + wall("Right", -1) + WalkerAt({0, 0, 0.3f}, {4, 0, 0}));
        game->Frames(90);
        const Vector3 settled = Where(walker);
        float wander = 0;
        // The largest distance over 30 frames is kept, because a walker trembling between the
        // walls could happen to be back in place at the end.
        for (int frame = 0; frame < 30; ++frame) {
            game->Frames(1);
            wander = std::max(wander, glm::length(Where(walker) - settled));
        }
        EXPECT_LT(wander, 1e-4f) << opening << " degrees";
        // A circle of radius r touching both walls has its centre r / sin(half) from the corner.
        // At 90 degrees that is 0.5 / 0.707 = 0.71, so x is about 3.29; at 30 degrees it is 1.93,
        // so x is about 2.07.
        EXPECT_GT(settled.x, corner.x - 0.5f / std::sin(glm::radians(half)) - 0.1f) << opening << " degrees";
        EXPECT_FALSE(Overlaps(walker.Motor())) << opening << " degrees";
    }
}

TEST_F(CharacterMotorTest, ClimbsStepsUpToItsStepHeightAndGoesDownThemOnTheGround) {
    for (auto [rise, climbs] : {std::pair{0.2f, true}, {0.33f, true}, {0.5f, false}}) {
        Restart();
        std::string stairs = Floor;
        // Every box reaches down to the floor. Their fronts stand at x = 1.5 + 0.5 * i, that is 2,
        // 2.5, 3 and 3.5, and their tops at rise * i, so a rise of 0.2 ends at 0.8.
        for (int i = 1; i <= 4; ++i)
            stairs += Box("Step", {2 + 0.5f * i + 5, rise * i * 0.5f, 0}, {11, rise * i, 3});
        Walker& walker = Build(stairs + WalkerAt({0, 0, 0}, {4, 0, 0}));
        game->Frames(120);
        const Vector3 top = Where(walker);
        if (!climbs) {
            // Blocked by the first step, whose front is at x = 2, the walker stays on the floor.
            EXPECT_LT(top.x, 2.1f) << rise;
            EXPECT_NEAR(top.y, 0, 0.02f) << rise;
            continue;
        }
        EXPECT_NEAR(top.y, rise * 4, 0.02f) << rise;
        EXPECT_GT(top.x, 5) << rise;
        EXPECT_TRUE(walker.Motor().IsGrounded()) << rise;
        EXPECT_EQ(walker.airborneSteps, 0) << rise << ": no step was a fall";

        // Two seconds at 4 brought it about 8 along, well onto the top step. The same time back
        // returns it past the lowest step to the floor.
        walker.move = {-4, 0, 0};
        game->Frames(120);
        EXPECT_NEAR(Where(walker).y, 0, 0.02f) << rise;
        EXPECT_EQ(walker.airborneSteps, 0) << rise << ": it kept to the steps going down";
    }
}

TEST_F(CharacterMotorTest, StandsOnAWalkableSlopeKeepsToItGoingDownAndSlidesOffASteepOne) {
    // A slab tilted about z rises toward +x; the walker drops onto it.
    for (auto [angle, walkable] : {std::pair{30.f, true}, {65.f, false}}) {
        Restart();
        const float x = -2 * std::cos(glm::radians(angle));
        // Height of the slab's upper face at x: the middle plane gives x * tan, and half the
        // thickness measured straight up is 0.2 / cos. At 30 degrees x is -1.73 and the surface is
        // -1 + 0.23 = -0.77.
        const float surface = x * std::tan(glm::radians(angle)) + 0.2f / std::cos(glm::radians(angle));
        Walker& walker =
            Build(Box("Slope", {0, 0, 0}, {12, 0.4f, 6}, {0, 0, angle}) + WalkerAt({x, surface + 0.3f, 0}));
        game->Frames(30);
        const Vector3 landed = Where(walker);
        // Touching holds on both slopes; only the walkable one also counts as grounded, as the
        // branches below check.
        EXPECT_TRUE(walker.Motor().TouchesGround()) << angle;
        game->Frames(60);
        const Vector3 later = Where(walker);
        if (walkable) {
            EXPECT_TRUE(walker.Motor().IsGrounded());
            EXPECT_LT(glm::length(later - landed), 1e-3f) << "it stands still";
            // The y of a unit normal is the cosine of the slope, so acos gives the angle back.
            EXPECT_NEAR(glm::degrees(std::acos(walker.Motor().GroundNormal().y)), angle, 0.5f);
            walker.airborneSteps = 0;
            walker.move = {-4, 0, 0};
            game->Frames(30);
            EXPECT_EQ(walker.airborneSteps, 0) << "down the slope on its feet";
            // Half a second at 4 is 2 units along the slope, and 2 * sin(30) = 1 of that is
            // downward; 0.8 leaves some room.
            EXPECT_LT(Where(walker).y, later.y - 0.8f);
        } else {
            EXPECT_FALSE(walker.Motor().IsGrounded());
            EXPECT_LT(later.y, landed.y - 1) << "it slides down";
            EXPECT_LT(later.x, landed.x);
        }
    }
}

TEST_F(CharacterMotorTest, RidesAMovingAndTurningPlatform) {
    const char* platform = R"(
- name: Platform
  position: [0, -0.5, 0]
  components:
    BoxCollider: {size: [8, 1, 8]}
    Rigidbody: {isKinematic: true}
    Mover: {velocity: [2, 0, 0]}
)";
    Walker& walker = Build(platform + WalkerAt({1, 0, 0}));
    game->Frames(60);
    // It stood at x = 1 and the platform moved 2 in one second. The walker's own `move` is 0, so
    // all of it comes from being carried.
    EXPECT_NEAR(Where(walker).x, 3, 0.05f);
    EXPECT_NEAR(Where(walker).z, 0, 0.01f);
    EXPECT_NEAR(Where(walker).y, 0, 0.02f);

    auto* mover = World::Current().Find("Platform")->GetComponent<Mover>();
    mover->velocity = Vector3(0);
    mover->turnSpeed = 90;
    game->Frames(60);
    mover->turnSpeed = 0;
    // A quarter turn to the right takes the rider from +x of the centre to -z of it, facing +x.
    const Vector3 centre = World::Current().Find("Platform")->GetComponent<Rigidbody>()->Position();
    EXPECT_NEAR(Where(walker).x - centre.x, 0, 0.05f);
    EXPECT_NEAR(Where(walker).z - centre.z, -1, 0.05f);
    EXPECT_NEAR(walker.Motor().Forward().x, 1, 0.02f);
    EXPECT_EQ(walker.airborneSteps, 0);

    // Stepping off a moving platform keeps its motion.
    mover->velocity = {0, 0, 3};
    // These frames let the rider pick up the new motion before it jumps. It gives itself no speed
    // along z, so the 3 found in the air is the platform's.
    game->Frames(2);
    walker.jumpSpeed = 5;
    game->Frames(1);
    EXPECT_FALSE(walker.Motor().IsGrounded());
    EXPECT_NEAR(walker.Motor().Velocity().z, 3, 0.1f);
}

TEST_F(CharacterMotorTest, GetsOutOfAnOverlapAndNeverPassesAThinWall) {
    Walker& walker = Build(Floor + Box("Crate", {-0.6f, 0.5f, 0}, {1, 1, 1}) +
                           Box("Thin wall", {20, 1, 0}, {0.02f, 2, 6}) + WalkerAt({0, 0, 0}));
    EXPECT_TRUE(Overlaps(walker.Motor()));
    game->Frames(1);
    EXPECT_FALSE(Overlaps(walker.Motor()));
    // The crate's face is at x = -0.1 and the capsule reaches to -0.5, so they start 0.4 deep in
    // each other. Clear of it, the centre is at 0.4.
    EXPECT_GT(Where(walker).x, -0.6f + 0.5f + 0.5f - 0.02f);

    // At 80 a second a sixtieth covers 1.33, more than the capsule's width and the wall's 0.02
    // together. Checking only the end of each step could miss the wall altogether.
    walker.move = {80, 0, 0};
    game->Frames(60);
    EXPECT_LT(Where(walker).x, 20 - 0.01f - 0.5f + 0.001f);
    EXPECT_GT(Where(walker).x, 19);
}

TEST_F(CharacterMotorTest, CoversTheSameGroundAtAnyFrameRateAndDrawsBetweenSteps) {
    float distanceAt60 = 0;
    // 60 has to come first, as it sets the distance the other rates are compared with.
    for (int rate : {60, 30, 144}) {
        Restart();
        Build(Floor + WalkerAt({0, 0, 0}, {3, 0, 0}));
        const Transform& drawn = World::Current().Find("Player")->GetTransform();
        float last = drawn.Position().x;
        bool smooth = true;
        for (int frame = 0; frame < rate; ++frame) {
            game->Frames(1, 1.f / static_cast<float>(rate));
            // The first tenth of a second is left out, while the walk gets going. At 144 frames a
            // second some frames contain no physics step, so the drawn position can move in them
            // only by being blended between steps.
            if (frame > rate / 10 && drawn.Position().x <= last) smooth = false;
            last = drawn.Position().x;
        }
        if (rate == 60) distanceAt60 = last;
        EXPECT_NEAR(last, distanceAt60, 3.f / 60 + 1e-3f) << rate << " frames a second";
        EXPECT_TRUE(smooth) << rate << ": the drawn position moves every frame";
    }
    // It stood still for the first step, and the drawn pose keeps one step behind.
    EXPECT_NEAR(distanceAt60, 3 - 2 * 3.f / 60, 0.02f);
}

TEST_F(CharacterMotorTest, TeleportsWithoutDrawingTheWayAndJumpsAndLands) {
    Walker& walker = Build(Floor + WalkerAt({0, 0, 0}));
    Transform& drawn = World::Current().Find("Player")->GetTransform();
    game->Frames(5);
    walker.Motor().SetPosition({10, 0, 5});
    EXPECT_EQ(drawn.Position(), Vector3(10, 0, 5));
    // A frame shorter than a physics step would show a point on the way from the origin if the
    // pose before the teleport were still blended in.
    game->Frames(1, 1.f / 144);
    EXPECT_EQ(drawn.Position(), Vector3(10, 0, 5));

    drawn.SetPosition({-5, 2, 0});  // code moves the object: the motor follows, then falls
    game->Frames(1);
    EXPECT_NEAR(Where(walker).x, -5, 1e-4f);
    game->Frames(60);
    EXPECT_TRUE(walker.Motor().IsGrounded());
    EXPECT_NEAR(Where(walker).y, 0, 0.02f);

    walker.jumpSpeed = 6;
    game->Frames(2);
    EXPECT_FALSE(walker.Motor().IsGrounded());
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game->Frames(1);
        highest = std::max(highest, Where(walker).y);
    }
    // A jump at speed v rises v * v / (2 * g) = 36 / 40 = 0.9. It lasts 2 * 6 / 20 = 0.6 s, so the
    // 60 frames include the landing.
    EXPECT_NEAR(highest, 6 * 6 / (2 * 20.f), 0.1f);
    EXPECT_TRUE(walker.Motor().IsGrounded());
    EXPECT_NEAR(Where(walker).y, 0, 0.02f);
}

TEST_F(CharacterMotorTest, TellsItsControllerWhatItMeetsAndLetsItSayWhatIsGround) {
    const std::string scene =
        Floor + Box("Crate", {-0.6f, 0.5f, 0}, {1, 1, 1}) + Box("Wall", {3, 1, 0}, {0.2f, 2, 6});
    game->Build(scene + R"(
- name: Player
  components: {CharacterMotor: {}, Listener: {speed: 3}}
)");
    const auto& listener = *World::Current().Find("Player")->GetComponent<Listener>();
    game->Frames(3);
    EXPECT_EQ(listener.overlaps, std::set<std::string>{"Crate"}) << "sunk into at the start";
    EXPECT_EQ(listener.groundHits, std::set<std::string>{"Floor"});
    game->Frames(60);
    EXPECT_TRUE(listener.movementHits.contains("Wall"));
    EXPECT_FALSE(listener.movementHits.contains("Crate")) << "pushed out of, never run into";
    // The wall's face is at 2.9, less the radius of 0.5 gives 2.4. From 0.4, where the crate left
    // it, that takes about 40 of the 60 frames.
    EXPECT_NEAR(listener.Motor().Position().x, 3 - 0.1f - 0.5f, 0.05f);

    // `listener` goes with the old game here; everything below uses `overruled`.
    Restart();
    // Two plain character pointers can't be added, so Floor becomes a std::string first.
    game->Build(std::string(Floor) + R"(
- name: Player
  position: [0, 1, 0]
  components: {CharacterMotor: {}, Listener: {nothingIsGround: true}}
)");
    const auto& overruled = *World::Current().Find("Player")->GetComponent<Listener>();
    game->Frames(60);
    EXPECT_FALSE(overruled.Motor().IsGrounded()) << "the floor is no ground when the controller says so";
    EXPECT_NEAR(overruled.Motor().Position().y, 0, 0.05f) << "but still solid";
    // The set holds nothing else, so no ground hit was reported without the controller's ruling
    // already applied.
    EXPECT_EQ(overruled.groundHits, std::set<std::string>{"Floor (not ground)"});
}
