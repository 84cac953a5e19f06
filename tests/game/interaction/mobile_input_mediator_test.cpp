/*
 * Both input sources are driven at once, a finger on an on-screen button or stick and posted key
 * events, to find out which one MobileInputMediator listens to. Ask plays one fixed script of
 * touches and keys and returns the answers, and the tests compare them across game and editor,
 * with and without a gateway in the scene, and after a change of input mode. Input takes effect
 * when a frame runs, so each touch or key is followed by a frame before anything is asked. The
 * last test checks that a touch button's wired calls run whichever source is being answered from.
 */
#include "game/interaction/mobile_input_mediator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_fixture.h"
#include "game/interaction/input_modes.h"
#include "support/probe.h"

namespace {
// An on-screen Jump button in the lower right, and a counter for wired calls.
const char* const Screen = R"(
- name: Log
  components: {Probe: {label: jump}}
- name: Canvas
  components: {RectTransform: {}, Canvas: {}}
  children:
    - name: Jump
      components:
        RectTransform: {anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], position: [-40, 40], size: [120, 120]}
        Image: {}
        TouchButton: {buttonName: Jump}
        OnTouchControlButton: {buttonAxis: Jump, onButtonDownEvent: [{target: Log, call: Probe.Poke}]}
)";

// Works from the laid-out rectangle, so the touch lands on the button whatever the screen size.
// With the pivot in the lower right corner, an offset of 40 and a size of 120, the centre is 40 +
// 60 = 100 canvas units in from the right and up from the bottom.
Vector2 JumpButton() {
    return World::Current().Find("Canvas/Jump")->GetComponent<RectTransform>()->ScreenRect().Center();
}

// The event is queued, so a query sees it once the next frame has run.
void PostKey(InputEvent::Kind kind, Key key) { Input::Post({.kind = kind, .key = key}); }

/// What the gateway answered for Jump in the frame a finger went down on the button and in the frame
/// Space went down, and for the horizontal axis with the stick half right and D held.
struct Answers {
    bool fingerDown, fingerUp, keyDown, keyUp;
    float axis;
};

// The down and up answers belong to a single frame, so each is read straight after the frame that
// caused it. The finger is lifted before Space goes down, so a positive answer can be traced to
// one source. D and the stick are left as they are at the end, so each caller uses a new UiGame.
Answers Ask(UiGame& ui) {
    Answers answers{};
    ui.Input().Touch(0, JumpButton());
    ui.Frame();
    answers.fingerDown = MobileInputMediator::GetKeyDown(Key::Space, "Jump");
    ui.Input().Lift(0);
    ui.Frame();
    answers.fingerUp = MobileInputMediator::GetKeyUp(Key::Space, "Jump");
    PostKey(InputEvent::Kind::KeyDown, Key::Space);
    ui.Frame();
    answers.keyDown = MobileInputMediator::GetKeyDown(Key::Space, "Jump");
    PostKey(InputEvent::Kind::KeyUp, Key::Space);
    ui.Frame();
    answers.keyUp = MobileInputMediator::GetKeyUp(Key::Space, "Jump");
    // The stick gives 0.5 and the held key gives 1, so the value of the axis alone tells which
    // source answered.
    TouchControls::SetAxis("Horizontal", 0.5f);
    PostKey(InputEvent::Kind::KeyDown, Key::D);
    ui.Frame();
    answers.axis = MobileInputMediator::GetAxisRaw("Horizontal");
    return answers;
}
}  // namespace

TEST(MobileInputMediator, AnswersFromTheTouchControlsInTheGameAndFromTheKeysInTheEditorUnlessAsked) {
    struct Case {
        bool editor;
        const char* mediator;  // the gateway's content, or null for none
        bool touch;
    };
    // The keys answer in just one case: in the editor, with a gateway that does not ask for mobile
    // input. Without a gateway the touch controls answer, even in the editor.
    const Case cases[] = {
        {false, "{}", true},   {false, nullptr, true},
        {true, "{}", false},   {true, "{useMobileInputInEditor: true}", true},
        {true, nullptr, true},
    };
    for (const Case& test : cases) {
        UiGame ui;
        // Set before any content is built, so the components come to life with the right value.
        Application::SetInEditor(test.editor);
        ui.Build(Screen);
        if (test.mediator)
            ui.Build(std::string("- {name: Gateway, components: {MobileInputMediator: ") + test.mediator +
                     "}}\n");
        SCOPED_TRACE(std::string(test.editor ? "editor, " : "game, ") +
                     (test.mediator ? test.mediator : "none"));
        EXPECT_EQ(MobileInputMediator::IsMobileInput(), test.touch);
        const Answers answers = Ask(ui);
        EXPECT_EQ(answers.fingerDown, test.touch);
        EXPECT_EQ(answers.fingerUp, test.touch);
        EXPECT_EQ(answers.keyDown, !test.touch);
        EXPECT_EQ(answers.keyUp, !test.touch);
        EXPECT_EQ(answers.axis, test.touch ? 0.5f : 1.f);
    }
}

TEST(MobileInputMediator, KeepsAnsweringFromTheTouchControlsInKeyboardAndMouseMode) {
    UiGame ui;
    ui.Build(Screen);
    ui.Build(R"(
- name: Gateway
  components:
    MobileInputMediator: {}
    GameInputManager: {EnablePcModeKey: Tab, EnableMobileModeKey: Tab}
)");
    // Tab is bound to both modes, so the press could switch either way. The assertion after the
    // frame stops the test if keyboard and mouse mode is not on, because the answer would then
    // prove nothing.
    PostKey(InputEvent::Kind::KeyDown, Key::Tab);
    ui.Frame();
    ASSERT_TRUE(GameInputManager::IsPcInput());
    EXPECT_TRUE(Ask(ui).fingerDown);
}

TEST(MobileInputMediator, TheEditorSwitchFlipsTheSourceWithoutAnnouncingIt) {
    UiGame ui;
    Application::SetInEditor(true);
    ui.Build("- {name: Gateway, components: {MobileInputMediator: {}}}\n");
    // In the editor the default gateway starts on the keys, so the first toggle gives true and the
    // second false. The counter must stay at 0 through both.
    int announced = 0;
    MobileInputMediator& mediator = *MobileInputMediator::Instance();
    GameInputManager::OnInputUpdatedEvent().Subscribe(mediator, [&] { ++announced; });
    mediator.ToggleMobileInputInEditor();
    EXPECT_TRUE(MobileInputMediator::IsMobileInput());
    mediator.ToggleMobileInputInEditor();
    EXPECT_FALSE(MobileInputMediator::IsMobileInput());
    EXPECT_EQ(announced, 0);
}

TEST(OnTouchControlButton, RunsItsCallsWhenTheButtonGoesDownInTheEditorToo) {
    for (bool editor : {false, true}) {
        // The journal is shared between games, so the count from the first round would otherwise
        // carry over into the second.
        Probe::Journal().clear();
        UiGame ui;
        Application::SetInEditor(editor);
        ui.Build(Screen);
        ui.Build("- {name: Gateway, components: {MobileInputMediator: {}}}\n");
        ui.Input().Touch(0, JumpButton());
        ui.Frame();
        // A second frame with the finger still down: the calls belong to the moment of pressing,
        // so holding must not raise the count above 1.
        ui.Frame();
        ui.Input().Lift(0);
        ui.Frame();
        const auto& journal = Probe::Journal();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "jump.Poke"), 1) << (editor ? "editor" : "game");
    }
}
