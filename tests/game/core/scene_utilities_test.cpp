/*
 * Exercises small scene helpers on worlds built from YAML: moving an object at start, spawning
 * from a wired call, delayed calls, agent look-up, ray settings and editor gizmos. Most tests
 * build a scene, run a few frames and read transforms or recorded calls. The gizmo picture test
 * instead renders off screen and samples pixels at projected world points, so it needs graphics
 * and is skipped without them.
 */
#include "game/core/scene_utilities.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "support/probe.h"
#include "support/test_game.h"
#include "support/without_gl.h"

namespace {
// Gives null for an unknown name, so a test that is unsure of its object checks before using it.
SceneObject* Named(const char* name) { return World::Current().Find(name); }
}  // namespace

TEST(ChangePositionOnStart, MovesItsTargetBeforeTheFirstFrameOnlyWhenAskedTo) {
    TestGame game;
    // Three components of one type share an object, told apart by the labels in parentheses. The
    // first moves its target to (1, 2, 3) + (0, 1, 0). The second lacks useOutsideEditor and does
    // nothing in a running game. The third has no target and must start without failing.
    game.Build(R"(
- {name: Moved}
- {name: Left alone}
- name: Spot
  position: [1, 2, 3]
  components:
    ChangePositionOnStart (move): {transformToMove: Moved, offsetPosition: [0, 1, 0], useOutsideEditor: true}
    ChangePositionOnStart (keep): {transformToMove: Left alone, offsetPosition: [0, 1, 0]}
    ChangePositionOnStart (nothing): {useOutsideEditor: true}
)");
    game.Frames(1);
    EXPECT_EQ(Named("Moved")->GetTransform().Position(), Vector3(1, 3, 3));
    EXPECT_EQ(Named("Left alone")->GetTransform().Position(), Vector3(0));
}

TEST(InstantiateFunction, AWiredCallCopiesATemplateAtItsPlaceUnrotatedAtTheTopLevel) {
    // The template's own position and rotation differ from the spawner's, so a copy that kept them
    // would be noticed.
    TestGame game({{"templates/shell.yaml", "name: Shell\nposition: [9, 9, 9]\nrotation: [0, 45, 0]\n"}},
                  Probe::Register);
    game.Build(R"(
- name: Parent
  rotation: [0, 90, 0]
  children:
    - name: Spawner
      position: [2, 0, 0]
      components: {InstantiateFunction: {}}
- name: Button
  components:
    Probe:
      onPoke: [{target: Parent/Spawner, call: InstantiateFunction.InstantiateObject, argument: templates/shell.yaml}]
)");
    Named("Button")->GetComponent<Probe>()->onPoke.Invoke();
    SceneObject* shell = Named("Shell");
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->GetTransform().Parent(), nullptr);
    // The parent's quarter turn carries the spawner from (2, 0, 0) to (0, 0, -2) in the world. The
    // copy takes that world position but neither the rotation nor the parent.
    const Vector3 position = shell->GetTransform().Position();
    EXPECT_NEAR(position.x, 0, 1e-5f);
    EXPECT_NEAR(position.z, -2, 1e-5f);
    EXPECT_EQ(shell->GetTransform().Rotation(), glm::identity<Quaternion>());
}

TEST(NonStaticFunctions, CallsAfterGameSecondsAndCanBeStopped) {
    TestGame game;
    game.Build("- {name: Delayed calls, components: {NonStaticFunctions: {}}}\n");
    NonStaticFunctions* delayed = NonStaticFunctions::Instance();
    ASSERT_NE(delayed, nullptr);
    std::vector<std::string> calls;
    delayed->DoAfterTime(0.5f, [&] { calls.push_back("late"); });
    // An empty function must be accepted, and must do no harm when its time comes during the
    // frames below.
    delayed->DoAfterTime(0.1f, {});
    const RoutineHandle stopped =
        delayed->DoAfterTimeWithCoroutine(0.2f, [&] { calls.push_back("stopped"); });
    delayed->DoAfterTimeWithCoroutine(0.2f, [&] { calls.push_back("early"); });
    game.Frames(1, 0.1f);
    // Only 0.1 of the 0.2 seconds has passed, so the call is still waiting. The other call with
    // the same delay shows that stopping one leaves the rest running.
    delayed->DoStopCoroutine(stopped);
    // An empty handle refers to no routine, and stopping it must be harmless.
    delayed->DoStopCoroutine({});
    // This brings game time to about 0.3, and the last frames to about 0.6. The checks stay clear
    // of the due times 0.2 and 0.5, so rounding in the added steps cannot change the result.
    game.Frames(2, 0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"early"});
    game.Frames(3, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
}

TEST(AgentTypeID, FindsTheFirstAgentTypeOfANameAndMinusOneForNone) {
    {
        // The inner scope ends this game, with its settings, before the one without
        // navigation.yaml is made.
        TestGame game(TestGame::Files{{"navigation.yaml", R"(
NavigationSettings:
  agentTypes:
    - {name: Humanoid, agentTypeID: 0}
    - {name: Fish, agentTypeID: 7}
    - {name: Fish, agentTypeID: 9}
)"}});
        EXPECT_EQ(AgentTypeID::GetAgenTypeIDByName("Humanoid"), 0);
        // Two types are named Fish, and the one listed first wins. The comparison also minds case,
        // so "fish" finds nothing.
        EXPECT_EQ(AgentTypeID::GetAgenTypeIDByName("Fish"), 7);
        EXPECT_EQ(AgentTypeID::GetAgenTypeIDByName("fish"), -1);
    }
    TestGame withoutSettings;
    EXPECT_EQ(AgentTypeID::GetAgenTypeIDByName("Humanoid"), -1);
}

namespace {
/// A caster that content gives its ray settings, as the crosshair is.
class Caster : public Component {
public:
    RayCastSettings settings;
    // The settings are registered as one field, so content fills them as a nested mapping.
    static void Describe(Type<Caster>& type) { type.Field("settings", &Caster::settings); }
};
}  // namespace

TEST(RayCastSettings, TheRayStartsAtTheOriginAndRunsAlongItsForwardDirection) {
    TestGame game({}, [](TypeRegistry& registry) { registry.Component<Caster>("Caster"); });
    // The turn should carry forward onto +x. The scale of 3 is there to show that it does not
    // stretch the direction, whose length must stay 1.
    game.Build(R"(
- name: Eye
  position: [1, 2, 3]
  rotation: [0, 90, 0]
  scale: [3, 3, 3]
  components:
    Caster: {settings: {originTransform: Eye, distance: 4.5, layerMask: [1, 2]}}
)");
    const RayCastSettings& settings = Named("Eye")->GetComponent<Caster>()->settings;
    const Ray ray = settings.GetRay();
    EXPECT_EQ(ray.origin, Vector3(1, 2, 3));
    EXPECT_NEAR(ray.direction.x, 1, 1e-5f);
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    EXPECT_EQ(settings.GetDistance(), 4.5f);
    EXPECT_EQ(settings.GetLayerMask(), LayerMask::Of({1, 2}));
    // Without an origin transform the ray still gets a usable direction, plain world forward.
    EXPECT_EQ(RayCastSettings{}.GetRay().direction, Maths::Forward);
}

namespace {
// A dock holding a crate, a buoy that always shows its box, and a barrel of its own, before a black sky.
const char* const Harbour = R"(
- name: Camera
  components: {Camera: {clearFlags: SolidColor, backgroundColor: "#000000"}}
- name: Dock
  position: [-1.5, 0, 6]
  components:
    ChangePositionOnStart: {offsetPosition: [0, -1.5, 0]}
  children:
    - name: Crate
      components:
        BoxCollider: {size: [1, 1, 1]}
        BetterBoxColliderGizmos: {color: "#ff0000", transparency: 0.5}
- name: Buoy
  position: [1.5, 0, 6]
  scale: [0.5, 0.5, 0.5]
  components:
    BoxCollider: {size: [2, 2, 2]}
    BetterBoxColliderGizmos: {color: "#0000ff", alwaysDraw: true}
- name: Barrel
  position: [0, 1.5, 6]
  components:
    BoxCollider: {size: [1, 1, 1]}
    BetterBoxColliderGizmos: {}
)";

// Projects a world point through the main camera and reads the pixel there. The picture must
// therefore come from the same camera and size, and the point must fall inside it.
Color At(const Texture& picture, const Vector3& world) {
    const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
    return picture.Pixel(Maths::ToInt(screen.x), Maths::ToInt(screen.y));
}
}  // namespace

TEST(Gizmos, TheEditorDrawsThoseOfTheSelectedObjectAndItsChildrenAndThoseThatAlwaysShow) {
    SKIP_WITHOUT_GL();
    for (const bool editor : {false, true}) {
        TestGame game(Drawing::WithTestModels({}), {}, {}, [editor](EngineOptions& options) {
            Drawing::OffScreen(options);
            options.editor = editor;
            // Selecting the dock should also show the crate, its child, but not the barrel, which
            // stands apart and does not ask to be always drawn.
            options.select = editor ? "Dock" : "";
        });
        game.Build(Harbour);
        const auto picture = Drawing::Picture(game, editor ? "gizmos_editor" : "gizmos_game");
        const Color crate = At(*picture, {-1.5f, 0, 6}), buoy = At(*picture, {1.5f, 0, 6});
        const Color barrel = At(*picture, {0, 1.5f, 6});
        EXPECT_TRUE(Drawing::Near(barrel, {0, 0, 0, 1})) << "not selected, not always drawn";
        // In the running game no gizmo appears, not even the buoy's, although alwaysDraw is set.
        if (!editor) {
            EXPECT_EQ(game.GetEngine().GetRenderer()->Stats().gizmos, 0);
            EXPECT_TRUE(Drawing::Near(crate, {0, 0, 0, 1}));
            EXPECT_TRUE(Drawing::Near(buoy, {0, 0, 0, 1}));
            continue;
        }
        // The dock's cross, sphere and arrow, the crate's box below it, and the buoy's.
        EXPECT_EQ(game.GetEngine().GetRenderer()->Stats().gizmos, 5);
        // Seen through its front face and its back face, a box's colour lies over the sky twice.
        EXPECT_TRUE(Drawing::Near(crate, {1 - 0.5f * 0.5f, 0, 0, 1})) << "half see-through red";
        // Each face lets 0.78 of what is behind it through, so two leave about 0.61 and the blue
        // comes to about 0.39.
        EXPECT_TRUE(Drawing::Near(buoy, {0, 0, 1 - 0.78f * 0.78f, 1})) << "blue at the default transparency";
        // The collider's size 2 at scale 0.5 reaches 0.5 to either side, so 0.45 is inside and 0.8
        // outside. An unscaled box would reach 1 and cover both points.
        EXPECT_TRUE(Drawing::Near(At(*picture, {1.5f + 0.45f, 0, 6}), buoy)) << "the collider's size, scaled";
        EXPECT_TRUE(Drawing::Near(At(*picture, {1.5f + 0.8f, 0, 6}), {0, 0, 0, 1}));
        // The dock's offset points 1.5 down, while the crate's box ends 0.5 below the centre. At
        // 1.1 the arrow is seen without the box over it.
        const Color arrow = At(*picture, {-1.5f, -1.1f, 6});
        EXPECT_GT(arrow.g, 0.5f) << "the cyan arrow down to where the dock moves things";
        EXPECT_GT(arrow.b, 0.5f);
    }
}

TEST(Gizmos, ABoxGizmoWithoutABoxColliderSaysSoInTheEditor) {
    TestGame game({}, {}, {}, [](EngineOptions& options) { options.editor = true; });
    // The capture has to be in place before the build, since the warning comes while the scene is
    // made and no frame is run.
    LogCapture log;
    game.Build("- {name: Marker, components: {BetterBoxColliderGizmos: {}}}");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no BoxCollider to show"));
}
