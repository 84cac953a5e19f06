/*
 * Checks how view setups are applied, stacked and left, and what they do to the player, the
 * camera, the cursor and the interactions. Build loads the player scene with a default setup,
 * Walking, and two places, Telescope and Counter, and records each setup's applied and de-applied
 * notices in `heard`. Tests apply or leave setups, then compare the notices since the last
 * TakeHeard with the expected ones, order included. Some effects must show at once, others after a
 * stepped frame.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "game/app/player_data.h"
#include "game/app/player_input.h"
#include "game/app/player_scene.h"
#include "game/app/view_setup_controller.h"
#include "support/probe.h"

namespace {
// Setups and transition lists refer to these identities by file path.
const TestGame::Files Ids = {{"views/walking.yaml", "ViewSetupID: {}\n"},
                             {"views/telescope.yaml", "ViewSetupID: {}\n"},
                             {"views/counter.yaml", "ViewSetupID: {}\n"}};

// Walking is the default; the telescope pins the camera and frees the cursor; the counter puts the player
// in front of it and cannot be left by hand.
const char* Places = R"(
- name: Log
  components: {Probe: {label: log}}
- name: Exit
  components: {ViewSetupExitInput: {viewSetupController: Views, exitKey: Escape}}
- name: Telescope
  components:
    CustomViewSetup:
      setup:
        canExitManually: true
        disableInteractions: true
        changeParent: true
        parent: Telescope/Eyepiece
        changeRotation: true
        localRotation: [20, 0, 0]
        cameraLocked: true
        cursorVisible: true
        cursorLocked: false
        viewSetupID: views/telescope.yaml
        viewSetupEditorData: {name: Telescope, debugEnabled: true}
      onApplied: [{target: Log, call: Probe.Poke}]
  children:
    - {name: Eyepiece, position: [10, 3, 10], rotation: [0, 90, 0]}
- name: Counter
  components:
    CustomViewSetup:
      setup: {changePlayerPosition: true, targetPlayerPosition: Counter/Stand, viewSetupID: views/counter.yaml}
  children:
    - {name: Stand, position: [5, 0, -3]}
)";

// Indented to the depth that PlayerScene expects of view fields. It has no line break at its end,
// so further fields passed to Build must start with one.
const std::string DefaultSetup =
    "      defaultSetup: {allowPlayerMovement: true, canExitManually: true, changeParent: true, parent: "
    "Player/Head, viewSetupID: views/walking.yaml, viewSetupEditorData: {name: Walking, debugEnabled: true}}";

using Notices = std::vector<std::string>;

class ViewSetupTest : public ::testing::Test {
protected:
    std::unique_ptr<TestGame> game;
    Notices heard;  // "Walking on", "Telescope off", ...
    Lifetime listener;

    // With `run` false the scene is made but no frame is stepped, so a test can act before the
    // default is applied. `heard` is not emptied here.
    ViewSetupController& Build(const std::string& viewFields = "", bool run = true) {
        game.reset();
        game = std::make_unique<TestGame>(Ids, Probe::Register);
        game->Build(PlayerScene("DefaultDistance: 0", DefaultSetup + viewFields) + Places);
        ViewSetupController& views = *ViewSetupController::Instance();
        // Subscribed before the first frame, or the default's first notice would be missed.
        Listen(views.defaultSetup, "Walking");
        Listen(Custom("Telescope").setup, "Telescope");
        Listen(Custom("Counter").setup, "Counter");
        if (run) game->Frames(2);
        return views;
    }
    void Listen(ViewSetup& setup, const std::string& name) {
        // The name is captured by value because the callback outlives this call.
        setup.OnApplied.Subscribe(listener, [this, name] { heard.push_back(name + " on"); });
        setup.OnDeApplied.Subscribe(listener, [this, name] { heard.push_back(name + " off"); });
    }
    // Empties the list as it returns it, so each check sees only new notices.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }
    static CustomViewSetup& Custom(const char* name) {
        return *World::Current().Find(name)->GetComponent<CustomViewSetup>();
    }
    static bool MovementOn() { return PlayerData::MovementInput()->IsEnabled(); }
    static bool InteractionsOn() {
        return World::Current().Find("Interactions")->GetComponent<AToggleable>()->IsEnabled();
    }
    // Press and release get a frame each, so a later call counts as a fresh press.
    void PressEscape() {
        Press(Key::Escape);
        game->Frames(1);
        Release(Key::Escape);
        game->Frames(1);
    }
};

}  // namespace

TEST_F(ViewSetupTest, LeavingReturnsDownTheStackToTheDefaultAndThenNoFurther) {
    ViewSetupController& views = Build();
    EXPECT_EQ(TakeHeard(), (Notices{"Walking on"}));
    EXPECT_EQ(views.CurrentSetup(), &views.defaultSetup);
    EXPECT_FALSE(views.IsCustomSetupApplied());

    Custom("Telescope").ApplySetup();
    EXPECT_EQ(TakeHeard(), (Notices{"Walking off", "Telescope on"}));
    EXPECT_EQ(views.HistoryCount(), 2);
    EXPECT_TRUE(views.IsCustomSetupApplied());

    // The first exit uncovers Walking. The second empties the stack, yet the default is applied
    // again beneath it, so Walking goes off and on. The third finds nothing to leave and raises no
    // notice.
    for (const Notices& expected :
         {Notices{"Telescope off", "Walking on"}, Notices{"Walking off", "Walking on"}, Notices{}}) {
        views.TryExitCurrentSetup();
        EXPECT_EQ(TakeHeard(), expected);
    }
    EXPECT_EQ(views.HistoryCount(), 0);
    EXPECT_EQ(views.CurrentSetup(), nullptr);
    EXPECT_FALSE(views.IsCustomSetupApplied()) << "the default applies beneath an empty stack";
    EXPECT_TRUE(MovementOn()) << "the default's wishes hold";

    Custom("Telescope").ApplySetup();
    EXPECT_EQ(TakeHeard(), (Notices{"Telescope on"})) << "no current setup to leave";
    // Unlike an exit, the reset raises no "Telescope off"; Walking returns as the one entry in the
    // history.
    Custom("Telescope").ResetSetup();
    EXPECT_EQ(TakeHeard(), (Notices{"Walking on"})) << "a reset leaves without a word";
    EXPECT_EQ(views.HistoryCount(), 1);
}

TEST_F(ViewSetupTest, ListedChangesSpareTheSetupLeftItsNoticeButGoingBackNever) {
    const std::string walkingToTelescope =
        "      doNotCallOnDeApplyTransitions: [{fromSetupID: views/walking.yaml, toSetupID: "
        "views/telescope.yaml}]";
    const std::string telescopeToWalking =
        "      doNotCallOnDeApplyTransitions: [{fromSetupID: views/telescope.yaml, toSetupID: "
        "views/walking.yaml}]";
    // Only the listed direction Walking to Telescope silences "Walking off". Listing the way back
    // changes nothing, because GoToPreviousSetup still notifies the setup it leaves. The empty
    // entry is the control case.
    for (auto [list, spared] :
         {std::pair{walkingToTelescope, true}, {telescopeToWalking, false}, {"", false}}) {
        ViewSetupController& views = Build("\n" + list);
        TakeHeard();
        Custom("Telescope").ApplySetup();
        EXPECT_EQ(TakeHeard(), (spared ? Notices{"Telescope on"} : Notices{"Walking off", "Telescope on"}))
            << list;
        views.GoToPreviousSetup();
        EXPECT_EQ(TakeHeard(), (Notices{"Telescope off", "Walking on"})) << list;
    }
}

TEST_F(ViewSetupTest, ATelescopeViewPinsTheCameraFreesTheCursorAndEscapeLeavesIt) {
    ViewSetupController& views = Build();
    // Starts after Build, so the messages from the default's first application are not in it.
    LogCapture log;
    const PlayerParts player = PlayerParts::Find();
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
    EXPECT_FALSE(Input::CursorVisible());

    Custom("Telescope").ApplySetup();
    game->Frames(1);
    EXPECT_FALSE(MovementOn());
    EXPECT_FALSE(InteractionsOn());
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::None);
    EXPECT_TRUE(Input::CursorVisible());
    // A reference to the live transform, so the later checks read the current pose.
    const Transform& view = player.camera.GetTransform();
    EXPECT_NEAR(glm::length(view.Position() - Vector3(10, 3, 10)), 0, 1e-4f);
    // The eyepiece is turned 90 degrees about y and the setup adds a local 20 about x, which
    // together make (20, 90, 0).
    EXPECT_LT(Maths::Angle(view.Rotation(), Maths::Euler({20, 90, 0})), 0.01f);
    MoveMouse({100, 0});
    game->Frames(1);
    EXPECT_LT(Maths::Angle(view.Rotation(), Maths::Euler({20, 90, 0})), 0.01f) << "pinned";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "On Applied Telescope"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "On DeApplied Walking"));

    PressEscape();
    EXPECT_EQ(views.CurrentSetup(), &views.defaultSetup);
    EXPECT_TRUE(MovementOn());
    EXPECT_TRUE(InteractionsOn());
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
    EXPECT_FALSE(Input::CursorVisible());
    EXPECT_FALSE(player.camera.IsLocked());
    EXPECT_NEAR(glm::length(view.Position() - player.character.CameraFollowPoint->Position()), 0, 0.01f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "On DeApplied Telescope"));

    // The same key and the same setup as before, so the disabled component is all that differs
    // when the view stays.
    World::Current().Find("Exit")->GetComponent<ViewSetupExitInput>()->Disable();
    Custom("Telescope").ApplySetup();
    PressEscape();
    EXPECT_EQ(views.CurrentSetup(), &Custom("Telescope").setup) << "the exit key switched off";
}

TEST_F(ViewSetupTest, MovingThePlayerPutsItThereAtOnceAndStopsItsMotion) {
    ViewSetupController& views = Build();
    const PlayerParts player = PlayerParts::Find();
    Press(Key::W);
    game->Frames(30);
    // Without real speed beforehand, the zero velocity below would prove nothing.
    ASSERT_GT(player.motor.Velocity().z, 5);
    Custom("Counter").ApplySetup();
    // No frame is stepped between applying the setup and these checks: motor and transform must
    // both be moved within the call.
    EXPECT_EQ(player.motor.Position(), Vector3(5, 0, -3));
    EXPECT_EQ(player.motor.Velocity(), Vector3(0));
    EXPECT_EQ(World::Current().Find("Player")->GetTransform().Position(), Vector3(5, 0, -3));
    game->Frames(30);
    EXPECT_NEAR(glm::length(player.motor.Position() - Vector3(5, 0, -3)), 0, 0.02f) << "W held, movement off";

    // Counter's setup does not set canExitManually, so the key that left the telescope has no
    // effect here.
    PressEscape();
    EXPECT_EQ(views.CurrentSetup(), &Custom("Counter").setup) << "not to be left by hand";
}

TEST_F(ViewSetupTest, APlacesSetupRelaysItsAppliedNoticeBeforeAndAfterTheChange) {
    Build();
    CustomViewSetup& telescope = Custom("Telescope");
    std::vector<bool> movementWhenHeard;
    // This is the place's own notice, not the one inside its setup. It is raised twice: first with
    // movement still on, then with the telescope's wishes in force. Listeners must expect both
    // calls.
    telescope.OnApplied.Subscribe(listener, [&] { movementWhenHeard.push_back(MovementOn()); });
    // The journal is shared and static, so earlier entries would spoil the count.
    Probe::Journal().clear();
    telescope.ApplySetup();
    EXPECT_EQ(movementWhenHeard, (std::vector<bool>{true, false}));
    EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "log.Poke"), 2);
}

TEST_F(ViewSetupTest, ASetupAppliedWhileTheSceneIsMadeKeepsTheDefaultAway) {
    ViewSetupController& views = Build("", false);
    // No frame has run yet, so the controller must notice the existing setup when it starts;
    // otherwise Walking would be applied on top and the history would hold two.
    Custom("Counter").ApplySetup();
    game->Frames(2);
    EXPECT_EQ(TakeHeard(), (Notices{"Counter on"}));
    EXPECT_EQ(views.HistoryCount(), 1);
}

TEST_F(ViewSetupTest, TheSceneEndingWithdrawsItsCursorWishes) {
    Build();
    Custom("Telescope").ApplySetup();
    game->Frames(1);
    ASSERT_TRUE(Input::CursorVisible());
    // Only the controller's object goes. The cursor switches live on another object and remain, so
    // the cursor returns to locked and hidden only if the controller takes back its requests.
    Destroy(*World::Current().Find("Views"));
    game->Frames(1);
    EXPECT_FALSE(Input::CursorVisible());
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
}
