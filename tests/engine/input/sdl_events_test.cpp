/*
 * Feeds hand-built SDL events straight to Input::HandleEvent and checks the engine's view of them
 * after a frame. No real device or visible window is needed: the events carry the id of a hidden
 * 320 by 200 window, whose height gives the pointer positions expected below. The single test is
 * one running story, so keys, buttons and the cursor lock carry over from one step to the next.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/process_state.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace {
/// A hidden window on the off-screen driver, for events that name it.
class SdlEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Shutdown();
        // The hint has to come before the video subsystem starts, since SDL picks its driver then.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
        _window = SDL_CreateWindow("input", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp, when there may be no window. The
        // window goes before the video subsystem that owns it.
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ProcessState::Shutdown();
    }

    Uint32 WindowId() const { return SDL_GetWindowID(_window); }
    static void Frame() {
        Time::AdvanceFrame(1.f / 60.f);
        Input::BeginFrame();
    }
    static void KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        event.key.repeat = repeat;
        Input::HandleEvent(event);
    }
    void Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) const {
        SDL_Event event{};
        event.type = type;
        event.button = {
            .type = type, .windowID = WindowId(), .which = which, .button = button, .x = x, .y = y};
        Input::HandleEvent(event);
    }

private:
    SDL_Window* _window = nullptr;
};
}  // namespace

TEST_F(SdlEventsTest, KeysByPlaceWithoutRepeatsAndPointerFromTheBottomLeft) {
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_0);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LCTRL);
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F12);
    SDL_Event motion{};
    motion.motion = {.type = SDL_MOUSEMOTION, .windowID = WindowId(), .x = 10, .y = 0, .xrel = 3, .yrel = 4};
    Input::HandleEvent(motion);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::W) && Input::GetKeyDown(Key::Digit0) &&
                Input::GetKeyDown(Key::LeftControl) && Input::GetKeyDown(Key::F12));
    // SDL counts y down from the top, the engine up from the bottom: 200 - 1 - 0 = 199.
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 199)) << "the top row is the highest";
    Input::SetCursorLockMode(CursorLockMode::Locked);
    // The same motion again, now locked: 4 down in SDL's terms becomes -4, and a tenth of that is
    // -0.4.
    Input::HandleEvent(motion);
    Frame();
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), -0.4f, 1e-6f) << "moving the mouse toward the player looks down";

    // A held key's repeats are not new presses; its release is.
    KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    KeyEvent(SDL_KEYUP, SDL_SCANCODE_W);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 20, 199);
    // SDL marks mouse events it makes from touches with this id. Taking them would report one
    // finger as both a touch and a left click.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 199, SDL_TOUCH_MOUSEID);
    SDL_Event wheel{};
    // The whole-number x and y are left unset, so the -1 expected below comes from preciseY with
    // its sign turned.
    wheel.wheel = {.type = SDL_MOUSEWHEEL, .direction = SDL_MOUSEWHEEL_FLIPPED, .preciseX = 0, .preciseY = 1};
    Input::HandleEvent(wheel);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
    // The press itself places the pointer, with no motion event: 200 - 1 - 199 = 0.
    EXPECT_EQ(Input::MousePosition(), Vector2(20, 0));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left)) << "a finger's made-up click is not the mouse";
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -1)) << "a flipped wheel is turned back";

    // No button-up was sent for the right button, so the release seen next can come only from
    // losing focus.
    SDL_Event focus{};
    focus.window = {.type = SDL_WINDOWEVENT, .windowID = WindowId(), .event = SDL_WINDOWEVENT_FOCUS_LOST};
    Input::HandleEvent(focus);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
    EXPECT_FALSE(Input::AnyKey());
}
