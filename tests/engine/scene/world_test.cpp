/*
 * Checks callback order, destruction, references and transforms in worlds built from short scene
 * texts. Probe components write their label and the callback's name to one shared journal, which
 * TakeJournal reads and empties, so a comparison covers only what happened since the last take.
 * Destruction waits for the end of a frame, which is why tests run a frame between destroying
 * something and looking for the result.
 */
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "support/probe.h"
#include "support/test_game.h"

namespace {
class WorldTest : public ::testing::Test {
protected:
    // The journal is shared between tests, and the previous test's game writes to it while
    // shutting down, so it has to be emptied before each one.
    void SetUp() override { Probe::Journal().clear(); }
    std::vector<std::string> TakeJournal() { return std::exchange(Probe::Journal(), {}); }
    TestGame game{{}, Probe::Register};
};

using Steps = std::vector<std::string>;
}  // namespace

TEST_F(WorldTest, LoadingCreatesAllThenEnablesThenRunsFirstFramesInFileOrder) {
    game.Build(R"(
- name: A
  components:
    Probe: {label: a}
  children:
    - name: B
      components:
        Probe: {label: b, enabled: false}
- name: C
  components:
    Probe: {label: c}
)");
    // Each phase goes through all objects before the next begins, parents ahead of their children.
    // The disabled b is created too, but gets no OnEnable and therefore no frame callbacks below.
    EXPECT_EQ(TakeJournal(), (Steps{"a.OnCreate", "b.OnCreate", "c.OnCreate", "a.OnEnable", "c.OnEnable"}));
    game.Frames(1);
    EXPECT_EQ(TakeJournal(), (Steps{"a.OnFirstFrame", "c.OnFirstFrame", "a.OnFrame", "c.OnFrame",
                                    "a.OnLateFrame", "c.OnLateFrame"}));
}

TEST_F(WorldTest, InactiveObjectsAreCreatedAtTheirFirstActivation) {
    SceneObject& root = game.Build(R"(
- name: Hidden
  active: false
  components:
    Probe: {label: h}
)");
    EXPECT_TRUE(TakeJournal().empty());
    game.Frames(1);
    // Creation and enabling both happen inside this call, with no frame needed in between.
    root.SetActive(true);
    EXPECT_EQ(TakeJournal(), (Steps{"h.OnCreate", "h.OnEnable"}));
    // OnCreate runs once in a component's life, so going off and on again brings only OnDisable
    // and OnEnable.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(TakeJournal(), (Steps{"h.OnDisable", "h.OnEnable"}));
}

TEST_F(WorldTest, DestructionIsCarriedOutAtTheFrameEndAndStopsEveryStep) {
    SceneObject& root = game.Build(
        "- {name: A, components: {Probe: {label: a}}, children: [{name: B, components: {Probe: {label: "
        "b}}}]}");
    game.Frames(1);
    TakeJournal();
    Ref<Probe> a = root.GetComponent<Probe>();
    // Destroy only marks the object: the reference stays valid until the next frame ends, yet
    // neither A nor its child B gets another OnFrame or OnLateFrame in that frame.
    Destroy(root);
    EXPECT_TRUE(a);
    EXPECT_TRUE(a->IsBeingDestroyed());
    game.Frames(1);
    EXPECT_EQ(TakeJournal(), (Steps{"a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"}));
    EXPECT_FALSE(a);
}

TEST_F(WorldTest, AChildThatOutlivesItsParentMovesToTheRootsButGoesWhenTheSceneCloses) {
    SceneObject& root = game.Build(R"(
- name: Cart
  position: [1, 0, 0]
  children:
    - {name: Bell, position: [0, 2, 0], components: {Probe: {label: bell}}}
)");
    SceneObject& bell = *World::Current().Find("Cart/Bell");
    bell.SetOutlivesParent(true);
    game.Frames(1);
    TakeJournal();
    Destroy(root);
    // The move to the roots happens within Destroy, not at the frame end, and keeps the world
    // position: (1, 0, 0) plus (0, 2, 0) gives (1, 2, 0).
    EXPECT_EQ(bell.GetTransform().Parent(), nullptr);
    EXPECT_EQ(bell.GetTransform().Position(), Vector3(1, 2, 0));
    game.Frames(1);
    EXPECT_EQ(TakeJournal(), (Steps{"bell.OnFrame", "bell.OnLateFrame"}));

    const Ref<SceneObject> outliving = &bell;
    // Under a new parent the bell still has its outliving flag, but that protects it only from the
    // parent's destruction, not from the closing of the scene. No frame follows, so the objects
    // must be gone when DestroyOpenScene returns.
    bell.GetTransform().SetParent(&game.Build("- name: Wagon").GetTransform());
    World::Current().DestroyOpenScene();
    EXPECT_FALSE(outliving);
}

TEST_F(WorldTest, AReferenceIsNeverEqualToALaterObjectAtTheSameAddress) {
    std::vector<Ref<SceneObject>> old;
    for (int i = 0; i < 64; ++i) {
        SceneObject& object = World::Current().CreateObject("X");
        // All old references are kept, because freed memory may be reused in any later round. A
        // new object could then sit at an address that one of them once held, and comparing
        // addresses alone would give a match.
        old.emplace_back(&object);
        Destroy(object);
        game.Frames(1);
        SceneObject& fresh = World::Current().CreateObject("Y");
        for (const auto& ref : old) {
            EXPECT_FALSE(ref);
            EXPECT_FALSE(ref == &fresh);
        }
        Destroy(fresh);
        game.Frames(1);
    }
}

TEST_F(WorldTest, FindsActiveObjectsOfATypeInOrderOfCreation) {
    game.Build(R"(
- {name: A, components: {Probe: {label: a}}}
- {name: B, active: false, components: {Probe: {label: b}}}
- {name: C, components: {Probe: {label: c, enabled: false}}}
)");
    std::vector<std::string> found;
    for (Probe* probe : FindObjectsOfType<Probe>()) found.push_back(probe->label);
    // Activity of the object decides, not whether the component is enabled: b is left out and the
    // disabled c is found.
    EXPECT_EQ(found, (Steps{"a", "c"}));
}

TEST_F(WorldTest, SiblingOrderAndReparentingKeepWorldPlacement) {
    SceneObject& parent = game.Build("- {name: P, position: [10, 0, 0], rotation: [0, 90, 0]}");
    SceneObject& child = World::Current().CreateObject("C");
    child.GetTransform().SetPosition({1, 2, 3});
    // The parent is moved and turned, so keeping the child at world (1, 2, 3) takes a newly
    // computed local position. The rotation brings rounding, hence the tolerance below.
    child.GetTransform().SetParent(&parent.GetTransform());
    const Vector3 position = child.GetTransform().Position();
    EXPECT_NEAR(position.x, 1, 1e-4);
    EXPECT_NEAR(position.y, 2, 1e-4);
    EXPECT_NEAR(position.z, 3, 1e-4);
    SceneObject& second = World::Current().CreateObject("D", &parent.GetTransform());
    // A negative index is brought up to 0, which puts D ahead of C.
    second.GetTransform().SetSiblingIndex(-5);
    EXPECT_EQ(second.GetTransform().SiblingIndex(), 0);
    EXPECT_EQ(parent.GetTransform().Find("C"), &child.GetTransform());
}
