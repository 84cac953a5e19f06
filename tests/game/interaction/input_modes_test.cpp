/*
 * Builds small scenes from YAML text, drives them with posted key events and checks which input
 * mode, touch or keyboard and mouse, is in force and what cursor results. The manager scene and
 * the cursor scene are kept apart so a test can build either one first or leave one out. Key
 * presses go through the manager, which announces a mode change; the cursor behaviour and the
 * toggled interface parts answer it, and the cursor is read back from Input. Requests settle over
 * frames, so most checks come after at least one frame. Later tests cover rival cursor requests,
 * duplicate instances and the shipped boot scene.
 */
#include "game/interaction/input_modes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/runtime/scenes.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "game/interaction/cursor_switches.h"
#include "support/test_game.h"

namespace {
// A frame runs after each half of the press, so the switch has been handled by the time this
// returns. A tap therefore costs two frames.
void Tap(TestGame& game, Key key) {
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = key});
    game.Frames(1);
    Input::Post({.kind = InputEvent::Kind::KeyUp, .key = key});
    game.Frames(1);
}

// Both modes share one key, so a tap goes to whichever mode is not in force. Tests that need mouse
// mode tap once, and tests that need touch again tap twice.
const char* const Manager = R"(
- name: Input
  components:
    GameInputManager: {EnablePcModeKey: Tab, EnableMobileModeKey: Tab}
)";

// The cursor switches and the behaviour that gives each mode its cursor, as the boot scene holds them.
const char* const CursorSwitches = R"(
- name: Cursor
  components:
    CursorLocked: {}
    CursorVisible: {}
- name: Modes
  components:
    InputModesGlobalBehaviour:
      cursorLocked: Cursor
      cursorVisible: Cursor
      pcCursorLocked: true
      mobileCursorVisible: true
)";

// Lock mode and visibility are compared as one value, so a mismatch in either fails the check and
// the message shows both.
struct CursorSeen {
    CursorLockMode mode;
    bool visible;
    bool operator==(const CursorSeen&) const = default;
};
// GoogleTest finds this operator when it prints a failed comparison. It has to sit in the same
// namespace as CursorSeen to be found; the lock mode appears as its number.
std::ostream& operator<<(std::ostream& out, const CursorSeen& seen) {
    return out << "mode " << static_cast<int>(seen.mode) << (seen.visible ? ", visible" : ", hidden");
}
CursorSeen Cursor() { return {Input::GetCursorLockMode(), Input::CursorVisible()}; }
// The two states the modes lead to: Free is what touch mode or an open panel gives, Looking is
// what mouse mode gives when nobody asks for more.
const CursorSeen Free{CursorLockMode::None, true};
const CursorSeen Looking{CursorLockMode::Locked, false};

class InputModesTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the log capture begins once the
    // game exists and ends before the game goes.
    TestGame game;
    LogCapture log;
};
}  // namespace

TEST_F(InputModesTest, TheGameStartsByTouchAndOneKeySwitchesBothWays) {
    int announced = 0;
    SceneObject& listener = World::Current().CreateObject("Listener");
    // Subscribed before the manager is built, otherwise the announcement made on registering would
    // be missed and the count would end at 2 instead of 3.
    GameInputManager::OnInputUpdatedEvent().Subscribe(listener.GetTransform(), [&] { ++announced; });
    game.Build(Manager);
    EXPECT_EQ(announced, 1) << "the instance announces the mode once it registers";
    EXPECT_TRUE(GameInputManager::IsMobileInput());

    Tap(game, Key::Tab);
    EXPECT_TRUE(GameInputManager::IsPcInput());
    Tap(game, Key::Tab);
    EXPECT_TRUE(GameInputManager::IsMobileInput());
    // Space is bound to neither mode, so it must not add to the count: one announcement from
    // registering and two from the Tab taps make 3.
    Tap(game, Key::Space);
    EXPECT_TRUE(GameInputManager::IsMobileInput());
    EXPECT_EQ(announced, 3);
    // The whole list is compared, so the starting mode must not have logged an Info line of its
    // own.
    EXPECT_EQ(log.At(LogLevel::Info),
              (std::vector<std::string>{"PC Input Detected", "Returned to mobile input!"}));
}

TEST_F(InputModesTest, InTheEditorTheModeFollowsItsOwnSwitchUnlessTreatedAsABuild) {
    EXPECT_TRUE(GameInputManager::IsMobileInput()) << "without a manager a build plays by touch";
    Application::SetInEditor(true);
    EXPECT_FALSE(GameInputManager::IsMobileInput()) << "and the editor by keyboard and mouse";

    game.Build(Manager);
    GameInputManager& manager = *GameInputManager::Instance();
    int announced = 0;
    // Subscribed after the build this time, so the registering announcement is not counted and the
    // first tap gives 1.
    GameInputManager::OnInputUpdatedEvent().Subscribe(manager, [&] { ++announced; });
    Tap(game, Key::Tab);
    EXPECT_EQ(announced, 1) << "the keys still switch";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "PC Input Detected"));
    EXPECT_FALSE(GameInputManager::IsMobileInput());
    // From here the two stored choices disagree: the editor's switch says touch while the keys
    // have chosen the mouse. That is what lets the next checks tell which of them is being read.
    manager.ToggleMobileInputInEditor();
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(GameInputManager::IsMobileInput()) << "the editor's switch, not the keys";

    manager.TreatEditorAsBuild = true;
    EXPECT_FALSE(GameInputManager::IsMobileInput()) << "as a build: the keys chose the mouse";
}

TEST(InputModes, EachModeGivesTheCursorItsWishWhicheverPartComesFirst) {
    // Built in either order, the cursor must come out the same: the cursor parts may find a
    // manager already there or hear from one that arrives later.
    for (bool managerFirst : {true, false}) {
        TestGame game;
        if (managerFirst) game.Build(Manager);
        game.Build(CursorSwitches);
        if (!managerFirst) game.Build(Manager);
        game.Frames(1);
        EXPECT_EQ(Cursor(), Free) << "touch mode: a free cursor that acts as a finger";
        Tap(game, Key::Tab);
        EXPECT_EQ(Cursor(), Looking) << "keyboard and mouse mode: locked for mouse look";
        Tap(game, Key::Tab);
        EXPECT_EQ(Cursor(), Free);
    }
}

TEST_F(InputModesTest, AnOpenPanelFreesTheCursorUntilItGoes) {
    game.Build(Manager);
    game.Build(CursorSwitches);
    // Mouse mode comes first, because in touch mode the cursor is free anyway and the panel's
    // effect would not show.
    Tap(game, Key::Tab);
    game.Build(R"(
- name: Shop panel
  components:
    CursorChanger: {visibleState: true, isLockedState: false}
- name: Quiet panel
  components:
    CursorChanger: {visibleState: true, disableSetOnStart: true}
)");
    game.Frames(1);
    EXPECT_EQ(Cursor(), Free);
    // Two taps pass through touch and end in mouse mode again, so the mode now wishes for a locked
    // cursor and the panel's request has to win over it.
    Tap(game, Key::Tab);
    Tap(game, Key::Tab);
    EXPECT_EQ(Cursor(), Free) << "a mode change does not override the panel";
    // Only the request of the destroyed panel ends here. The quiet panel also has visibleState
    // set, but with disableSetOnStart it made no request, so the cursor locks again.
    Destroy(*World::Current().Find("Shop panel"));
    game.Frames(1);
    EXPECT_EQ(Cursor(), Looking) << "the quiet panel never asked for anything";
}

TEST_F(InputModesTest, APanelShownFreesTheCursorEachTimeAndGivesItBackWhenHiddenOrGone) {
    game.Build(Manager);
    game.Build(CursorSwitches);
    Tap(game, Key::Tab);
    game.Build("- {name: Panel, active: false, components: {CursorFreeWhileShown: {}}}");
    SceneObject& panel = *World::Current().Find("Panel");
    // The second pass shows that the request is made on every activation and not just the first
    // time the object wakes.
    for (int time = 0; time < 2; ++time) {
        panel.SetActive(true);
        game.Frames(1);
        EXPECT_EQ(Cursor(), Free) << time;
        panel.SetActive(false);
        game.Frames(1);
        EXPECT_EQ(Cursor(), Looking) << time;
    }
    // Destroyed with no frame in between, so the request has to be dropped on the way out even if
    // the panel was never shown for a whole frame.
    panel.SetActive(true);
    Destroy(panel);
    game.Frames(1);
    EXPECT_EQ(Cursor(), Looking) << "a panel destroyed while shown";
}

TEST_F(InputModesTest, OneClientAskingShownOrFreeOutweighsTheOthers) {
    game.Build(CursorSwitches);
    game.Build(R"(
- {name: A, components: {CursorChanger: {disableSetOnStart: true}}}
- {name: B, components: {CursorChanger: {disableSetOnStart: true}}}
)");
    game.Frames(1);
    auto& a = *World::Current().Find("A")->GetComponent<CursorChanger>();
    auto& b = *World::Current().Find("B")->GetComponent<CursorChanger>();
    // A asks for visible and unlocked, B for hidden and locked, and A wins both. Once A drops
    // visibility nobody asks for it, so the cursor hides but stays unlocked; once A asks for the
    // lock too, both agree and it locks.
    a.SetCursor(true, false);
    b.SetCursor(false, true);
    EXPECT_EQ(Cursor(), Free);
    a.SetCursorVisible(false);
    EXPECT_EQ(Cursor(), (CursorSeen{CursorLockMode::None, false}));
    a.SetIsLocked(true);
    EXPECT_EQ(Cursor(), Looking);
    b.SetCursor({.isVisible = true, .isLocked = false});
    EXPECT_EQ(Cursor(), Free);
}

TEST(InputModes, AMouseOnlySwitchFollowsItsRequestsButLeavesTheCursorAloneInABuild) {
    for (bool editor : {false, true}) {
        TestGame game;
        Application::SetInEditor(editor);
        game.Build(R"(
- name: Mouse cursor
  components:
    CursorLocked: {pcOnly: true, modeWhenUnLocked: Confined}
    CursorVisible: {pcOnly: true}
)");
        game.Frames(1);
        // Sets a cursor that differs from what is requested below, so a cursor left alone (None,
        // hidden) can be told from one that was changed (Confined, visible).
        Input::SetCursorLockMode(CursorLockMode::None);
        Input::SetCursorVisible(false);
        int heard = 0;
        CursorVisible::Instance()->OnToggledEvent.Subscribe(*CursorVisible::Instance(),
                                                            [&](bool) { ++heard; });
        CursorLocked::Instance()->SetLocked(false);
        CursorVisible::Instance()->SetVisible(true);
        // The switch's own state and its event follow the request in both passes; the editor
        // setting decides just whether the real cursor follows.
        EXPECT_FALSE(CursorLocked::Instance()->IsEnabled());
        EXPECT_EQ(heard, 1);
        const CursorSeen expected =
            editor ? CursorSeen{CursorLockMode::Confined, true} : CursorSeen{CursorLockMode::None, false};
        EXPECT_EQ(Cursor(), expected) << (editor ? "in the editor" : "in a build");
    }
}

TEST(InputModes, ALaterCopyOfAGameWideInstanceRemovesOnlyItselfAndTheFirstOutlivesTheScene) {
    for (const char* type : {"GameInputManager", "InputModesGlobalBehaviour", "CursorLocked", "CursorVisible",
                             "MobileInputMediator"}) {
        TestGame game(
            {{"build.yaml", "scenes: [scenes/a.yaml, scenes/b.yaml]\n"},
             {"scenes/a.yaml", fmt::format("- {{name: First, components: {{{}: {{}}}}}}\n", type)},
             {"scenes/b.yaml", fmt::format("- {{name: Second, components: {{{}: {{}}}}}}\n", type)}});
        SceneObject* first = World::Current().Find("First");
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->KeptAcrossLoads()) << type;
        Scenes::LoadAsync(1);
        // Loading spreads over frames, so the test steps until the second scene's object appears
        // and gives up after ten frames instead of hanging.
        for (int i = 0; i < 10 && !World::Current().Find("Second"); ++i) game.Frames(1);
        SceneObject* second = World::Current().Find("Second");
        ASSERT_NE(second, nullptr) << type;
        // One more frame lets the later copy finish removing itself before the components are
        // counted.
        game.Frames(1);
        EXPECT_EQ(second->Components().size(), 1u) << type << ": only its transform is left";
        EXPECT_EQ(World::Current().Find("First"), first) << type;
    }
}

TEST_F(InputModesTest, InterfacePartsForOneModeFollowTheModeWhileEnabled) {
    game.Build(Manager);
    game.Build(R"(
- {name: Look hint}
- {name: Stick}
- name: Mode parts
  components:
    ToggleIf_PcInput: {toggleOn: [Look hint], toggleOff: [Stick]}
)");
    auto active = [](const char* name) { return World::Current().Find(name)->ActiveSelf(); };
    // Checked with no frame after the build: the parts take the state of the current mode at once,
    // without waiting for a mode change.
    EXPECT_FALSE(active("Look hint"));
    EXPECT_TRUE(active("Stick"));
    Tap(game, Key::Tab);
    EXPECT_TRUE(active("Look hint"));
    EXPECT_FALSE(active("Stick"));

    // The tap returns to touch, which would hide the hint if the toggle still listened. Disabling
    // leaves the parts as they were last set.
    World::Current().Find("Mode parts")->GetComponent<ToggleIf_PcInput>()->SetEnabled(false);
    Tap(game, Key::Tab);
    EXPECT_TRUE(active("Look hint")) << "a disabled toggle no longer listens";
}

TEST(InputModes, TheShippedGameStartsByTouchWithAFreeCursorAndTabSwitchesToMouseLook) {
    // A path that cannot be opened gives an empty string and no error at this point.
    auto shipped = [](const std::string& path) {
        std::ifstream file(STILLWATER_ASSETS_DIR "/" + path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    // The boot scene alone, with the mixer group its volume applier names.
    TestGame game({{"build.yaml", "scenes: [scenes/boot.yaml]\n"},
                   {"scenes/boot.yaml", shipped("scenes/boot.yaml")},
                   {"audio/master.yaml", shipped("audio/master.yaml")}});
    game.Frames(1);
    EXPECT_TRUE(GameInputManager::IsMobileInput());
    EXPECT_EQ(Cursor(), Free);
    Tap(game, Key::Tab);
    EXPECT_EQ(Cursor(), Looking);
    Tap(game, Key::Tab);
    EXPECT_EQ(Cursor(), Free);
}
