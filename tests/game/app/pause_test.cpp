/*
 * Tests pausing from the manager up to the player's controls, and the volume setting's path to the
 * audio mixer. The first tests boot a two-scene project held in memory and drive the pause through
 * its mediator, checking the time scale, the panel and the listeners. The menu tests build a
 * player scene and send real key presses, because there the pause menu and the view exit compete
 * for Escape. The pause manager is a single instance that outlives a scene change, so a scene that
 * brings its own must end up with the first one.
 */
#include "game/app/pause.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/content/resources.h"
#include "engine/runtime/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "game/app/player_scene.h"
#include "game/app/settings_manager.h"
#include "game/app/view_setup_controller.h"
#include "game/app/volume_setting_applier.h"
#include "support/test_game.h"

namespace {
// Owns the subscription in the first test, since Subscribe takes a Lifetime as its first argument.
struct Listener : Lifetime {};

// The order in build.yaml gives the scenes their indices: boot is 0 and loads at the start, next
// is 1 and is loaded by that number. Both contain a PauseManager, which is what sets up the
// duplicate.
const TestGame::Files Content = {
    {"audio/master.yaml", "AudioMixerGroup: {volumeParameter: MasterVolume}\n"},
    {"build.yaml", "scenes: [scenes/boot.yaml, scenes/next.yaml]\n"},
    {"scenes/boot.yaml", R"(
- name: Pause
  components:
    AToggleableEnabled: {disableOnStart: true}
    PauseManager: {pauseToggle: Pause}
    VolumeSettingApplier: {mixerTarget: audio/master.yaml, volumeParameterName: MasterVolume}
- name: Menu
  components:
    PauseMediator: {}
    PausePanel: {pausePanel: Menu/Panel}
  children:
    - {name: Panel, active: false}
)"},
    {"scenes/next.yaml",
     "- {name: Next, components: {UnPauseOnAwake: {}, PauseManager: {pauseToggle: Next}, AToggleableEnabled: "
     "{}}}\n"},
};

float MasterLevel() {
    // The starting value of 1 is none of the levels expected below, so a parameter that could not
    // be read would fail the test instead of passing as 0 dB.
    float decibels = 1;
    Resources::Find<AudioMixerGroup>("audio/master.yaml")->GetFloat("MasterVolume", decibels);
    return decibels;
}
}  // namespace

TEST(Pause, TogglingTwiceTellsListenersBeforeTheTimeScaleAndShowsThenHidesThePanel) {
    TestGame game(Content);
    game.Frames(1);
    ASSERT_FALSE(PauseManager::IsPaused());
    Listener listener;
    // Each entry pairs the announced state with the time scale at that moment. The expected {true,
    // 1} and {false, 0} show that listeners are told while the old scale still applies.
    std::vector<std::pair<bool, float>> heard;
    PauseManager::OnPausedToggledEvent().Subscribe(
        listener, [&](bool paused) { heard.emplace_back(paused, Time::TimeScale()); });
    auto* mediator = World::Current().Find("Menu")->GetComponent<PauseMediator>();
    mediator->TogglePauseState();
    EXPECT_EQ(Time::TimeScale(), 0.f);
    EXPECT_TRUE(World::Current().Find("Menu/Panel")->ActiveSelf());
    mediator->TogglePauseState();
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_FALSE(World::Current().Find("Menu/Panel")->ActiveSelf());
    EXPECT_EQ(heard, (std::vector<std::pair<bool, float>>{{true, 1.f}, {false, 0.f}}));
}

TEST(Pause, ANewSceneEndsAPauseAndItsSecondManagerRemovesItself) {
    TestGame game(Content);
    game.Frames(1);
    World::Current().Find("Menu")->GetComponent<PauseMediator>()->SetPauseEnabled(true);
    ASSERT_TRUE(PauseManager::IsPaused());
    // The pointer is compared after the load, which shows that the first manager is kept across
    // scenes and not replaced by an equal one.
    PauseManager* first = PauseManager::Instance();
    Scenes::Load(1);
    game.Frames(2);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(PauseManager::Instance(), first);
    // Just the duplicate component goes. The Next object itself stays, as its UnPauseOnAwake is
    // what ends the pause.
    EXPECT_EQ(World::Current().Find("Next")->GetComponent<PauseManager>(), nullptr);
}

TEST(VolumeSettingApplier, SetsTheMixerInDecibelsOnCreationOnEachChangeAndAfterAReset) {
    TestGame game(Content);
    // No frame has run yet, so the level was set as the scene was created. Full volume is
    // 20·log10(1) = 0 dB.
    EXPECT_EQ(MasterLevel(), 0.f);
    SettingsManager::SetVolume(0.5f);
    // Half volume is 20·log10(0.5), about -6.02 dB.
    EXPECT_NEAR(MasterLevel(), -6.02f, 0.01f);
    SettingsManager::SetVolume(0);
    // The logarithm of 0 is negative infinity, and the mixer is expected to hold that value rather
    // than some low finite level.
    EXPECT_TRUE(std::isinf(MasterLevel()) && MasterLevel() < 0) << "volume 0 is silence";
    SettingsManager::ResetSettings();
    EXPECT_EQ(MasterLevel(), 0.f) << "the mixer follows the reset";
}

namespace {
// A player scene with a telescope view that Escape leaves, and a pause menu that Escape opens and
// closes through its buttons; the menu comes before or after the view's exit key.
const char* PauseMenu = R"(
- name: Pause
  components:
    AToggleableDisabled: {}
    PauseManager: {pauseToggle: Pause}
- name: Menu
  components:
    RectTransform: {}
    Canvas: {}
    PauseMediator: {}
    PauseKeyInput: {pauseButton: Menu/Pause button, closeButton: Menu/Close}
    PausedPlayerControls: {}
  children:
    - name: Pause button
      components:
        RectTransform: {}
        Button: {onClick: [{target: Menu, call: PauseMediator.SetPauseEnabled, argument: true}]}
    - name: Close
      components:
        RectTransform: {}
        Button: {onClick: [{target: Menu, call: PauseMediator.SetPauseEnabled, argument: false}]}
)";
// A view that may be left by hand, which locks the camera and frees the cursor. Its exit input
// refers to the Views object by name, so this text needs the player scene beside it.
const char* Telescope = R"(
- name: Telescope
  components:
    CustomViewSetup: {setup: {canExitManually: true, cameraLocked: true, cursorVisible: true, cursorLocked: false}}
- name: Exit
  components: {ViewSetupExitInput: {viewSetupController: Views}}
)";

// Holds the game in a pointer so that one test can build several worlds in turn.
class PauseMenuTest : public ::testing::Test {
protected:
    std::unique_ptr<TestGame> game;

    void Build(bool menuFirst) {
        // The old game is destroyed first. Assigning the new one directly would construct it while
        // the old one still existed, and both would share the static World::Current and the pause
        // state.
        game.reset();
        game = std::make_unique<TestGame>();
        const std::string scene = PlayerScene();
        // The order of the text decides which object comes first in the world, and so whether the
        // menu or the view's exit input gets to see Escape first.
        game->Build(menuFirst ? PauseMenu + scene + Telescope : scene + Telescope + PauseMenu);
        game->Frames(2);
    }
    // The key is held for one frame and up for another, so two taps in a row count as two presses
    // and not as one long hold.
    void Tap(Key key) {
        Press(key);
        game->Frames(1);
        Release(key);
        game->Frames(1);
    }
    static CustomViewSetup& TelescopeView() {
        return *World::Current().Find("Telescope")->GetComponent<CustomViewSetup>();
    }
};
}  // namespace

TEST_F(PauseMenuTest, EscapeLeavesAnOpenViewBeforeItPausesAndThenResumes) {
    // Both orders must give the same result: a press used up by one reader must not also reach the
    // other in the same frame.
    for (const bool menuFirst : {true, false}) {
        Build(menuFirst);
        ViewSetupController& views = *ViewSetupController::Instance();
        TelescopeView().ApplySetup();
        game->Frames(1);
        ASSERT_TRUE(views.IsCustomSetupApplied()) << menuFirst;

        Tap(Key::Escape);
        EXPECT_FALSE(views.IsCustomSetupApplied()) << menuFirst;
        // If both inputs acted on the same press, the view would close and the game would pause at
        // once.
        EXPECT_FALSE(PauseManager::IsPaused()) << "the press only left the view; menu first: " << menuFirst;
        Tap(Key::Escape);
        EXPECT_TRUE(PauseManager::IsPaused()) << menuFirst;
        Tap(Key::Escape);
        EXPECT_FALSE(PauseManager::IsPaused()) << menuFirst;
    }
}

TEST_F(PauseMenuTest, WhilePausedThePlayerNeitherWalksNorLooksAndTheCursorIsFree) {
    Build(true);
    const PlayerParts player = PlayerParts::Find();
    // The pose before the pause is the reference for the checks after it, which allow for no
    // movement at all beyond rounding.
    const Vector3 start = player.motor.Position();
    const Quaternion view = player.camera.GetTransform().Rotation();
    ASSERT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);

    Tap(Key::Escape);
    ASSERT_TRUE(PauseManager::IsPaused());
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::None);
    EXPECT_TRUE(Input::CursorVisible());
    // Walk, jump and look are all fed in during the pause, and the keys are released before it
    // ends. Movement after the resume could then come just from input stored up meanwhile.
    Press(Key::W);
    Press(Key::Space);
    for (int frame = 0; frame < 30; ++frame) {
        MoveMouse({20, 5});
        game->Frames(1);
    }
    Release(Key::W);
    Release(Key::Space);
    game->Frames(1);

    // Resumes through the button's wired call, SetPauseEnabled with false, and not through the
    // key.
    World::Current().Find("Menu/Close")->GetComponent<Button>()->Press();
    // Thirty frames leave stored input enough time to show itself as a step, a jump or a turn.
    game->Frames(30);
    EXPECT_EQ(Input::GetCursorLockMode(), CursorLockMode::Locked);
    EXPECT_FALSE(Input::CursorVisible());
    EXPECT_LT(glm::distance(player.motor.Position(), start), 0.01f) << "no walk nor jump kept for later";
    EXPECT_LT(Maths::Angle(player.camera.GetTransform().Rotation(), view), 0.01f) << "no look kept for later";

    // Shows that the controls work again, so the stillness above was not that of a player who
    // could no longer move.
    Press(Key::W);
    game->Frames(30);
    Release(Key::W);
    EXPECT_GT(glm::distance(player.motor.Position(), start), 0.5f) << "walks again";
}
