/*
 * Builds small scenes from YAML and checks what Physics::Raycast and Physics::OverlapSphere find
 * in them. The fixture gives each test its own TestGame, and a test calls game.Build before it
 * queries, so that there are colliders to meet. Hits are mostly compared by object name through
 * NameOf. Some checks query straight after a change and others step a frame first, which pins down
 * when a change becomes visible.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
// Along +z from the origin: a trigger, a box on layer 3, a ball on layer 0 and a wall.
const char* Row = R"(
- name: Trigger
  position: [0, 0, 2]
  components:
    BoxCollider: {isTrigger: true}
- name: Box
  layer: 3
  position: [0, 0, 5]
  components:
    BoxCollider: {size: [1, 1, 1]}
- name: Ball
  position: [0, 0, 8]
  components:
    SphereCollider: {radius: 0.5}
- name: Wall
  position: [0, 0, 12]
  components:
    BoxCollider: {size: [4, 4, 0.2]}
)";

class QueriesTest : public ::testing::Test {
protected:
    TestGame game;

    std::string NameOf(const std::optional<RaycastHit>& hit) {
        return hit ? hit->collider->Object().Name() : "nothing";
    }
};
}  // namespace

// The near faces on the ray lie at z = 1.5 (Trigger), 4.5 (Box), 7.5 (Ball) and 11.9 (Wall), so a
// filter that drops the nearest shape uncovers the next.
TEST_F(QueriesTest, RaysMeetTriggersUnlessToldAndKeepToTheirLayers) {
    game.Build(Row);
    const Vector3 origin(0, 0, 0);
    auto hit = Physics::Raycast(origin, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit), "Trigger");
    EXPECT_NEAR(hit->distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 1.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);

    // The empty mask does not restrict layers: the Box on layer 3 is still met.
    EXPECT_EQ(NameOf(Physics::Raycast(origin, {0, 0, 1}, Physics::Infinity, {}, QueryTriggers::Ignore)),
              "Box");
    EXPECT_EQ(NameOf(Physics::Raycast(origin, {0, 0, 1}, Physics::Infinity, LayerMask::Of({0}),
                                      QueryTriggers::Ignore)),
              "Ball");
    // The Box's face is 5 - 0.5 = 4.5 m away, so a reach of 4.4 falls short and 4.6 gets there.
    EXPECT_EQ(NameOf(Physics::Raycast(origin, {0, 0, 1}, 4.4f, LayerMask::Of({3}))), "nothing");
    EXPECT_EQ(NameOf(Physics::Raycast(origin, {0, 0, 1}, 4.6f, LayerMask::Of({3}))), "Box");
    EXPECT_EQ(NameOf(Physics::Raycast(origin, {0, 0, -1})), "nothing");
    // A direction of zero length counts as a miss.
    EXPECT_EQ(NameOf(Physics::Raycast(origin, {0, 0, 0})), "nothing");
}

TEST_F(QueriesTest, ARayPassesByEveryShapeItStartsInside) {
    game.Build(R"(
- name: Box
  components:
    BoxCollider: {size: [2, 2, 2]}
- name: Ball
  position: [0, 0, 3]
  components:
    SphereCollider: {radius: 0.5}
- name: Capsule
  position: [0, 0, 6]
  components:
    CapsuleCollider: {radius: 0.5, height: 3, direction: 2}
- name: Behind
  position: [0, 0, 10]
  components:
    BoxCollider: {}
)");
    // The starts lie inside the box (z from -1 to 1), the ball (2.5 to 3.5) and the capsule, which
    // runs along z from 4.5 to 7.5. At 7.2 the ray begins in the capsule's rounded end, past its
    // straight part, which stops at 7.
    for (auto [z, next] : {std::pair{0.f, "Ball"}, {3.f, "Capsule"}, {7.2f, "Behind"}}) {
        auto hit = Physics::Raycast({0, 0, z}, {0, 0, 1});
        EXPECT_EQ(NameOf(hit), next) << "from z = " << z;
    }
}

TEST_F(QueriesTest, AMeshIsMetFromTheFrontOnly) {
    // A floor of two triangles facing up, clockwise as seen from above.
    game.Build(R"(
- name: Floor
  components:
    MeshCollider:
      vertices: [[-5, 0, -5], [-5, 0, 5], [5, 0, 5], [5, 0, -5]]
      triangles: [0, 1, 2, 0, 2, 3]
)");
    auto down = Physics::Raycast({1, 2, 1}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 0, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({1, -2, 1}, {0, 1, 0}));
    // Unlike the ray from below, an overlap has no facing. The sphere reaches down to y = -0.1
    // right on the diagonal where both triangles meet, and still the collider is listed once.
    EXPECT_EQ(Physics::OverlapSphere({1, 0.2f, 1}, 0.3f).size(), 1u);
}

TEST_F(QueriesTest, OverlapsFindWhatTouchesInTheOrderOfJoining) {
    game.Build(Row);
    auto names = [](const std::vector<Collider*>& colliders) {
        std::vector<std::string> result;
        for (Collider* c : colliders) result.push_back(c->Object().Name());
        return result;
    };
    // Trigger ends at z = 2.5 and Box begins at 4.5, both 1 m from the centre. Distance cannot
    // decide their order, so it has to follow the scene's; a radius of 0.9 reaches neither.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.5f}, 1.2f)),
              (std::vector<std::string>{"Trigger", "Box"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.5f}, 1.2f, {}, QueryTriggers::Ignore)),
              std::vector<std::string>{"Box"});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 3.5f}, 0.9f).empty());
}

TEST_F(QueriesTest, SwitchedOffDestroyedAndMovedCollidersAreSeenAsTheyAreNow) {
    SceneObject& trigger = game.Build(Row);
    SceneObject* box = World::Current().Find("Box");
    auto first = [] { return Physics::Raycast({0, 0, 0}, {0, 0, 1}, Physics::Infinity); };

    trigger.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(NameOf(first()), "Box");
    Destroy(*box);  // on its way out at once, gone at the frame's end
    EXPECT_EQ(NameOf(first()), "Ball");
    game.Frames(1);

    SceneObject* ball = World::Current().Find("Ball");
    ball->GetTransform().SetPosition({0, 3, 8});
    // Brings the moved transform into the physics world without stepping a frame, so the next ray
    // already misses the ball.
    Physics::CatchUpWithTransforms();
    EXPECT_EQ(NameOf(first()), "Wall");
    ball->GetTransform().SetPosition({0, 0, 1});
    game.Frames(1);  // the frame takes in what code moved
    EXPECT_EQ(NameOf(first()), "Ball");
    ball->SetActive(false);
    EXPECT_EQ(NameOf(first()), "Wall");
}

TEST_F(QueriesTest, AScaledAndOffsetShapeSitsWhereItsObjectPutsIt) {
    SceneObject& box = game.Build(R"(
- name: Box
  position: [0, 0, 5]
  scale: [1, 1, 2]
  components:
    BoxCollider: {size: [1, 1, 1], center: [0, 0, 1]}
)");
    // Scale applies to the offset and the size: the centre sits at 5 + 1 * 2 = 7 and half the
    // depth is 0.5 * 2 = 1, so the near face is at 6.
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6, 1e-3f);
    // Half the depth becomes 1.5 * 2 = 3, which puts the near face at 7 - 3 = 4. Refresh follows
    // the direct write to the field, and the ray sees the new size with no frame between.
    box.GetComponent<BoxCollider>()->size = {1, 1, 3};
    box.GetComponent<BoxCollider>()->Refresh();
    EXPECT_NEAR(Physics::Raycast({0, 0, 0}, {0, 0, 1})->distance, 4, 1e-3f);
}
