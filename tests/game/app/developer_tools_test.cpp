/*
 * Exercises the developer aids: key binds, time scale, developer mode, clearing of preferences and
 * scene jumps. Key tests go through KeyPresser, which posts events, runs frames and reads from the
 * Probe journal which binds fired. Other tests call the components directly and look at the state
 * they leave. Cheating and the editor flag are static switches, so tests put them back after use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/runtime/scenes.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/services/web_request.h"
#include "game/app/dev_helper.h"
#include "game/app/developer_mode.h"
#include "game/app/fast_binds.h"
#include "game/app/internet_connection.h"
#include "game/app/scene_loader.h"
#include "support/probe.h"
#include "support/temp_folder.h"
#include "support/test_game.h"

namespace {
using Kind = InputEvent::Kind;

/// Presses keys, one frame for each group, and tells which numbered bindings fired.
class KeyPresser {
public:
    explicit KeyPresser(TestGame& game) : _game(game) {}

    /// Keys go down together in one frame and up in the next; returns the numbers fired in between.
    std::vector<std::string> Press(std::initializer_list<Key> keys) {
        // Events are only queued here; the frame in FrameAndRelease takes them all in together, so
        // each key counts as pressed in that same frame.
        for (Key key : keys) Input::Post({.kind = Kind::KeyDown, .key = key});
        return FrameAndRelease(keys);
    }
    /// Holds the first key for a frame, then presses the second while it is held.
    std::vector<std::string> HoldThenPress(Key held, Key pressed) {
        Input::Post({.kind = Kind::KeyDown, .key = held});
        _game.Frames(1);
        // Empties the journal, so that a bind fired by the first key alone is not credited to the
        // second.
        Fired();
        Input::Post({.kind = Kind::KeyDown, .key = pressed});
        return FrameAndRelease({held, pressed});
    }

private:
    std::vector<std::string> FrameAndRelease(std::initializer_list<Key> keys) {
        _game.Frames(1);
        // Read before the release. Anything that fired on key up would stay in the journal and
        // turn up in the next call's result, failing that check.
        auto fired = Fired();
        for (Key key : keys) Input::Post({.kind = Kind::KeyUp, .key = key});
        _game.Frames(1);
        return fired;
    }
    static std::vector<std::string> Fired() {
        std::vector<std::string> fired;
        // The exchange takes the lines and leaves the journal empty, so each press is reported
        // once. The prefix is 13 characters long, and what follows it is the bind's argument.
        for (const std::string& line : std::exchange(Probe::Journal(), {}))
            if (line.starts_with("Listener.Add ")) fired.push_back(line.substr(13));
        return fired;
    }

    TestGame& _game;
};

using Fired = std::vector<std::string>;
}  // namespace

// Each bind adds its own number, so the list tells which ones fired and how often. Number 5 is a
// combination without keys and is never expected. The any-key object starts inactive, or its 9
// would join every result.
TEST(FastBinds, FireOnTheirKeysAndCombinationsAndHonourTheCheatAndEditorSwitches) {
    TestGame game({}, Probe::Register);
    game.Build(R"(
- name: Listener
  components:
    Probe: {label: Listener}
- name: Binds
  components:
    FastBinds:
      binds:
        - {isUsingCombination: true, keyCodes: [LeftControl, K], bindEvent: [{target: Listener, call: Probe.Add, argument: 1}]}
        - {keyCode: F5, otherKeyCodes: [F6, F7], bindEvent: [{target: Listener, call: Probe.Add, argument: 2}]}
        - {keyCode: F8, isCheating: true, bindEvent: [{target: Listener, call: Probe.Add, argument: 3}]}
        - {keyCode: F9, isEditorOnly: true, bindEvent: [{target: Listener, call: Probe.Add, argument: 4}]}
        - {isUsingCombination: true, bindEvent: [{target: Listener, call: Probe.Add, argument: 5}]}
- name: Any key
  active: false
  components:
    FastBinds:
      binds: [{anyKey: true, keyCode: F5, bindEvent: [{target: Listener, call: Probe.Add, argument: 9}]}]
- name: Cheats
  components:
    CheatingManger: {}
)");
    KeyPresser keys(game);
    EXPECT_EQ(keys.Press({Key::K}), Fired{});
    EXPECT_EQ(keys.HoldThenPress(Key::LeftControl, Key::K), Fired{"1"});
    EXPECT_EQ(keys.Press({Key::LeftControl, Key::K}), Fired{"1"})
        << "a key pressed this frame counts as held";
    EXPECT_EQ(keys.HoldThenPress(Key::K, Key::LeftControl), Fired{})
        << "the last key must be the one pressed";
    EXPECT_EQ(keys.Press({Key::F5}), Fired{"2"});
    // Each of the other keys fires the bind by itself, so two of them pressed in one frame give
    // two calls.
    EXPECT_EQ(keys.Press({Key::F6, Key::F7}), (Fired{"2", "2"}));
    EXPECT_EQ(keys.Press({Key::F5, Key::F6}), Fired{"2"}) << "the main key wins over the others";

    EXPECT_EQ(keys.Press({Key::F8}), Fired{});
    World::Current().Find("Cheats")->GetComponent<CheatingManger>()->ToggleCheating();
    EXPECT_TRUE(CheatingManger::CheatingEnabled());
    EXPECT_EQ(keys.Press({Key::F8}), Fired{"3"});
    // Turned off again so that the editor check below shows the cheat bind firing with cheating
    // disabled.
    CheatingManger::SetCheatingEnabled(false);

    EXPECT_EQ(keys.Press({Key::F9}), Fired{});
    Application::SetInEditor(true);
    // The result follows the order of the binds, not of the key presses: F9 is posted first, but 3
    // comes before 4.
    EXPECT_EQ(keys.Press({Key::F9, Key::F8}), (Fired{"3", "4"})) << "in the editor cheats are always on";
    Application::SetInEditor(false);

    World::Current().Find("Any key")->SetActive(true);
    // A mouse button counts as a key for this bind.
    EXPECT_EQ(keys.Press({Key::Mouse1}), Fired{"9"});
    EXPECT_EQ(keys.Press({Key::F5}), (Fired{"2", "9"})) << "any key fires once, not for its own key as well";
}

TEST(TimescaleController, AppliesOnlyScalesFromAFortiethToTen) {
    TestGame game;
    auto& controller = World::Current().CreateObject("Time").AddComponent<TimescaleController>();
    struct Step {
        float value;
        bool increase;
        float expected;
    };
    // The steps build on each other, since a refused value leaves the last one standing. Both ends
    // are allowed: 0.025 and 10 are taken, 0.02 and 10.5 are not. An increase is judged by its
    // sum: 10 + 0.5 is refused, while 10 - 9 gives 1. NAN is refused too.
    const Step steps[] = {
        {0.025f, false, 0.025f}, {0.02f, false, 0.025f}, {10.5f, false, 0.025f}, {10, false, 10},
        {0.5f, true, 10},        {-9, true, 1},          {NAN, false, 1},        {-1, false, 1},
    };
    for (const Step& step : steps) {
        if (step.increase)
            controller.IncreaseTimeScale(step.value);
        else
            controller.SetTimeScale(step.value);
        EXPECT_FLOAT_EQ(Time::TimeScale(), step.expected)
            << step.value << (step.increase ? " added" : " set");
    }
    controller.SetTimeScale(3);
    controller.ResetTimeScale();
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST(DeveloperMode, TogglesAnnounceEveryTimeAndTheIndicatorFollowsWhileItIsOn) {
    TestGame game;
    game.Build(R"(
- name: Developer
  components:
    DeveloperModeMediator: {}
    DeveloperModeIndicator: {activeIndicator: Badge}
- name: Badge
)");
    auto& mediator = *World::Current().Find("Developer")->GetComponent<DeveloperModeMediator>();
    auto& indicator = *World::Current().Find("Developer")->GetComponent<DeveloperModeIndicator>();
    SceneObject& badge = *World::Current().Find("Badge");
    // No frame has run since the build, so the badge was switched off by the enabling itself.
    EXPECT_FALSE(badge.ActiveSelf()) << "updated once on enabling";

    Lifetime listener;
    int announced = 0;
    DeveloperMode::OnIsEnabledChangedEvent().Subscribe(listener, [&] { ++announced; });
    mediator.ToggleDeveloperMode();
    EXPECT_TRUE(badge.ActiveSelf());
    mediator.ToggleDeveloperMode();
    EXPECT_TRUE(DeveloperMode::IsDisabled());
    EXPECT_EQ(announced, 2);
    mediator.SetDeveloperModeEnabled(false);
    EXPECT_EQ(announced, 3) << "announced even when unchanged";

    indicator.SetEnabled(false);
    mediator.SetDeveloperModeEnabled(true);
    EXPECT_FALSE(badge.ActiveSelf()) << "a switched-off indicator does not follow";
    LogCapture log;
    mediator.DebugDevModeState();
    // Comparing the whole list also proves that this was the one info message since the capture
    // began.
    EXPECT_EQ(log.At(LogLevel::Info), std::vector<std::string>{"Dev Mode: True"});
    // Enabling reads the current mode again, which makes up for the change missed while it was
    // off.
    indicator.SetEnabled(true);
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST(DeveloperModeFunctions, ClearingTheSavedStateRemovesEveryKey) {
    TempFolder save;
    {
        // The inner block ends this game before the next one opens the same folder, so the second
        // game sees what was saved and not what was in memory.
        TestGame game({}, {}, save.Path());
        Preferences::SetFloat("Sensitivity", 2);
        Preferences::SetString("SelectedLanguage", "es");
        Preferences::SetInt("Money", 40);
        game.Frames(1);
        World::Current().CreateObject("Developer").AddComponent<DeveloperModeFunctions>().ClearPP();
        game.Frames(1);
    }
    TestGame again({}, {}, save.Path());
    for (const char* key : {"Sensitivity", "SelectedLanguage", "Money"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

namespace {
// Scene 0 is main and scene 1 is other, the target of F6. Developer holds the components that
// outlive a scene change, while Indicator is an ordinary object that is made anew each time.
const TestGame::Files TwoScenes = {
    {"build.yaml", "scenes: [scenes/main.yaml, scenes/other.yaml]\n"},
    {"scenes/main.yaml", R"(
- name: Developer
  components:
    DevHelper: {sceneReloadKey: F5, sceneLoadKey: F6, sceneToLoadIndex: 1}
    InternetConnectionChecker: {checkInterval: 1}
    SceneLoader: {}
- name: Indicator
  components:
    DeveloperModeIndicator: {activeIndicator: Indicator/Badge}
  children:
    - name: Badge
)"},
    {"scenes/other.yaml", "- {name: Other}\n"},
};
}  // namespace

TEST(DevHelper, ReloadsAndJumpsAtOnceAndManyReloadsLeaveOneOfEachPersistentInstance) {
    TestGame game(TwoScenes);
    // Set before the first frame, because the connection checker in the scene has an interval of
    // one second.
    WebRequest::SetOffline(true);
    KeyPresser keys(game);
    DevHelper* helper = DevHelper::Instance();
    ASSERT_NE(helper, nullptr);
    for (int i = 0; i < 6; ++i) {
        // A changed id proves that the scene was really loaded again; an address could be reused
        // by the new object.
        const auto before = World::Current().Find("Indicator")->Id();
        keys.Press({Key::F5});
        ASSERT_NE(World::Current().Find("Indicator")->Id(), before) << "reload " << i;
    }
    // Every reload brings in another Developer object. The list must hold the very first helper
    // and no copy.
    EXPECT_EQ(World::Current().FindObjectsOfType<DevHelper>(), std::vector<DevHelper*>{helper});
    EXPECT_EQ(World::Current().FindObjectsOfType<InternetConnectionChecker>().size(), 1u);
    EXPECT_EQ(World::Current().FindObjectsOfType<SceneLoader>().size(), 1u);
    DeveloperMode::SetDeveloperModeEnabled(true);
    // This badge belongs to the last reload, so the new indicator is following the mode.
    EXPECT_TRUE(World::Current().Find("Indicator/Badge")->ActiveSelf());

    keys.Press({Key::F6});
    EXPECT_EQ(Scenes::ActiveName(), "other");
    EXPECT_EQ(DevHelper::Instance(), helper);
    // Outside the two listed scenes: the helper logs an error and the current scene stays.
    helper->sceneToLoadIndex = 7;
    LogCapture log;
    keys.Press({Key::F6});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no scene 7"));
    EXPECT_EQ(Scenes::ActiveName(), "other");
}

TEST(DevHelper, SettingsCanRemoveItOutsideTheEditor) {
    TestGame game;
    const char* helper =
        "- {name: Helper, components: {DevHelper: {settings: {destroyOutOfEditor: true}}}}\n";
    game.Build(helper);
    game.Frames(1);
    EXPECT_EQ(DevHelper::Instance(), nullptr);
    // Only the component goes; its object must remain, as the lookup relies on it.
    EXPECT_EQ(World::Current().Find("Helper")->GetComponent<DevHelper>(), nullptr);
    Application::SetInEditor(true);
    game.Build(helper);
    game.Frames(1);
    // Asked through Instance(), because the world now holds two objects called Helper and the
    // first has lost its component.
    EXPECT_NE(DevHelper::Instance(), nullptr);
    Application::SetInEditor(false);
}
