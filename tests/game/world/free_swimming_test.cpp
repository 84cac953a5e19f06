/*
 * Steers fish through small made-up seas and through the shipped one, checking speed, obstacles,
 * the choice of goals and the bounds. The fixture shrinks the sea to a point so that the goal is
 * known and each movement can be worked out by hand. The last test loads the real templates and
 * models and simulates ten minutes, looking at every fish in every frame.
 */
#include "game/world/free_swimming.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
// A sea shrunk to one point, so that the goal is always its centre, and a fish facing it 10 m away.
const char* const PointSea = R"(
- {name: Sea, position: [0, 0, 10], components: {SeaControl: {radius: 0, height: 0}}}
- name: Fish
  components:
    FreeSwimming: {obstacleLayer: [3], directionChangeInterval: 100}
- {name: Rock, layer: 3, position: [0, 0, -50], components: {SphereCollider: {radius: 0.5}}}
)";

class FishTest : public ::testing::Test {
protected:
    TestGame game;
    // Owned by the scene, so it is good only while the game lives.
    FreeSwimming* fish = nullptr;

    void SetUp() override {
        game.Build(PointSea);
        fish = World::Current().Find("Fish")->GetComponent<FreeSwimming>();
    }
    Transform& Fish() { return fish->GetTransform(); }
};

// Reads a shipped asset as raw bytes, since the models are binary. A file that can't be opened
// gives an empty string and no error here.
std::string Shipped(const std::string& path) {
    std::ifstream file(STILLWATER_ASSETS_DIR "/" + path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
}  // namespace

TEST_F(FishTest, AFishSlowsDownAsItNearsItsGoal) {
    // The goal is 10 m off and slowing begins at 5 m, so the fish still has its full speed.
    game.Frames(1, 0.01f);
    EXPECT_FLOAT_EQ(fish->Speed(), 5) << "full speed beyond the avoidance distance";
    Fish().SetPosition({0, 0, 7.5f});
    // A frame this short moves the fish by a few millimetres, so the distance is still 2.5 m
    // within the tolerance.
    game.Frames(1, 0.001f);
    EXPECT_NEAR(fish->Speed(), 3, 0.01f) << "1 + 4 * 2.5 / 5";
    // Two more seconds near the goal: the speed goes on falling but must not drop below its
    // minimum, or the fish would stop short.
    game.Frames(200, 0.01f);
    EXPECT_EQ(fish->TargetPosition(), Vector3(0, 0, 10));
    EXPECT_GE(fish->Speed(), fish->minSpeed);
}

TEST_F(FishTest, AnObstacleInReachStopsItAndTurnsItAwayUntilItIsClear) {
    // The rock's near side is now 1.5 m straight ahead.
    World::Current().Find("Rock")->GetTransform().SetPosition({0, 0, 2});
    game.Frames(1, 0.1f);
    const Vector3 start = Fish().Position();
    game.Frames(20, 0.1f);
    EXPECT_EQ(Fish().Position(), start) << "it holds its place while turning";
    EXPECT_LT(Fish().Forward().z, -0.9f) << "it faces away from the rock";

    World::Current().Find("Rock")->GetTransform().SetPosition({0, 0, -50});
    game.Frames(5, 0.1f);
    EXPECT_NE(Fish().Position(), start);
}

TEST_F(FishTest, EscapeDirectionsThatCancelOutKeepItsHeading) {
    // The fish now faces +x, towards East. The rocks lie at equal distances on opposite sides, so
    // the two ways out sum to zero and give no direction to turn to.
    Fish().SetRotation(Maths::Euler({0, 90, 0}));
    game.Build(R"(
- {name: West, layer: 3, position: [-2, 0, 0], components: {SphereCollider: {radius: 0.5}}}
- {name: East, layer: 3, position: [2, 0, 0], components: {SphereCollider: {radius: 0.5}}}
)");
    game.Frames(10, 0.1f);
    EXPECT_NEAR(Fish().Forward().x, 1, 1e-5f);
    EXPECT_EQ(Fish().Position(), Vector3(0));
}

TEST(AmbientFish, AGoalComesEveryIntervalAndNothingMovesWhilePaused) {
    TestGame game;
    game.Build(R"(
- {name: Sea, components: {SeaControl: {radius: 50, height: 10}}}
- {name: Fish, components: {FreeSwimming: {directionChangeInterval: 2, maxSpeed: 0, minSpeed: 0}}}
)");
    auto& fish = *World::Current().Find("Fish")->GetComponent<FreeSwimming>();
    // The first frame chooses a goal and already counts down.
    game.Frames(1, 0.0625f);
    // A frame of 1/16 second is exact in binary, so 32 frames make exactly two seconds with no
    // rounding. With the one above, these frames reach the first change, and the goal read next
    // has a full interval ahead of it. Both speeds are zero, so no goal can change by being
    // reached.
    game.Frames(31, 0.0625f);
    Vector3 goal = fish.TargetPosition();
    for (int change = 0; change < 3; ++change) {
        game.Frames(31, 0.0625f);
        EXPECT_EQ(fish.TargetPosition(), goal) << change;
        game.Frames(1, 0.0625f);
        EXPECT_NE(fish.TargetPosition(), goal) << change;
        goal = fish.TargetPosition();
    }
    // Fifty seconds' worth of paused frames must neither move the goal nor count towards the next
    // one.
    Time::SetTimeScale(0);
    game.Frames(100, 0.1f);
    EXPECT_EQ(fish.TargetPosition(), goal);
    Time::SetTimeScale(1);
}

TEST(AmbientFish, TheIslandsFishStayInTheirSeaInSightOfThePierForTenMinutes) {
    TestGame::Files files{
        {"templates/world/ambient_fish.yaml", Shipped("templates/world/ambient_fish.yaml")},
        {"templates/world/swimming_fish.yaml", Shipped("templates/world/swimming_fish.yaml")}};
    // The game sees only the files given to it, so each model has to be added along with the
    // templates.
    for (const char* fish : {"roach", "herring", "perch", "mackerel", "bream"}) {
        const std::string model = std::string("models/fish/") + fish + ".glb";
        files[model] = Shipped(model);
    }
    TestGame game(files);
    // The player's eyes at the start, at the end of the pier looking out to sea and a little down.
    Screen::SetSize(1280, 720);
    game.Build(R"(
- {name: Fish, template: templates/world/ambient_fish.yaml}
- name: Eyes
  position: [0, 2.9, -80.54]
  rotation: [8, 180, 0]
  components: {Camera: {fieldOfView: 62, nearClipPlane: 0.3, farClipPlane: 600}}
)");
    const Camera& eyes = *World::Current().Find("Eyes")->GetComponent<Camera>();
    const SeaControl& sea = *SeaControl::Instance();
    const auto swimmers = World::Current().FindObjectsOfType<FreeSwimming>();
    // Without this the checks below would pass on an empty list.
    ASSERT_EQ(swimmers.size(), 7u);
    // A fixed seed makes a failure come back in the same frame.
    Random::Seed(7);
    float farthest = 0;
    // 12000 frames of 0.05 seconds are the ten minutes.
    for (int frame = 0; frame < 10 * 60 * 20; ++frame) {
        game.Frames(1, 0.05f);
        for (const FreeSwimming* fish : swimmers) {
            const Vector3 position = fish->GetTransform().Position();
            // A turning fish may overshoot its goal a little, but never leaves the water or nears the pier.
            ASSERT_TRUE(sea.Contains(position, 1.f) && position.y < -0.3f)
                << frame << ": " << position.x << " " << position.y << " " << position.z;
            // Distance from the point (0, -90.5) seen from above, leaving out depth.
            farthest = std::max(farthest, glm::length(Vector2(position.x, position.z + 90.5f)));
            const Vector3 seen = eyes.WorldToScreenPoint(position);
            // The depth has to be positive as well, because a point behind the camera can still
            // project to a place on the screen.
            ASSERT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1280 && seen.y > 0 && seen.y < 720)
                << frame << ": out of sight of the pier at " << seen.x << " " << seen.y;
        }
    }
    // Fish that hardly moved would pass all the checks above, so the run must also show that they
    // spread out.
    EXPECT_GT(farthest, 3.5f) << "they roam the whole sea";
}
