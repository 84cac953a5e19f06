// The window's events in our own terms: keys by their place on the keyboard, positions in pixels from
// the bottom left.
#include <SDL.h>

#include "engine/input/input.h"

namespace {
// Maps by offset, which works because both enums list these keys in the same unbroken order: the
// scancode for D is three past A, and so is Key::D. A member inserted into one of these runs of
// Key would shift the keys after it.
Key LetterOrDigit(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // The digit row runs 1 to 9, then 0; so does the keypad.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Keypad1) + (code - SDL_SCANCODE_KP_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    // Function keys past F12 and other keys without a member end up here; HandleEvent still posts
    // them, as Key::None.
    return Key::None;
}

// Scancodes name a physical place, so the keyboard layout does not change the result.
Key KeyOf(SDL_Scancode code) {
    switch (code) {
        // SDL puts 0 after 9 while Key puts it before 1, so the zeros of both the digit row and
        // the keypad cannot be mapped by offset.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_KP_0: return Key::Keypad0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_CAPSLOCK: return Key::CapsLock;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
        case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return Key::Quote;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
        case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
        case SDL_SCANCODE_KP_MULTIPLY: return Key::KeypadMultiply;
        case SDL_SCANCODE_KP_DIVIDE: return Key::KeypadDivide;
        case SDL_SCANCODE_KP_PERIOD: return Key::KeypadPeriod;
        // Letters, digits 1 to 9 and F1 to F12 are left to the offset mapping.
        default: return LetterOrDigit(code);
    }
}

// Extra buttons, such as a side button, become Key::None.
Key KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::Mouse0;
        case SDL_BUTTON_RIGHT: return Key::Mouse1;
        case SDL_BUTTON_MIDDLE: return Key::Mouse2;
        default: return Key::None;
    }
}

/// A window's height in its own units and how many pixels each unit holds; a unit square without a window.
struct WindowScale {
    Vector2 size{1};
    // Above 1 on a high-density display, where a window holds more pixels than units.
    Vector2 pixelsPerUnit{1};
};

// A window of 800 by 600 units with 1600 by 1200 pixels gives 2 in both directions.
WindowScale ScaleOf(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return {};
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    // Guards the divisions below; such a window gets the same scale as no window.
    if (width <= 0 || height <= 0) return {};
    return {.size = {width, height},
            .pixelsPerUnit = {static_cast<float>(pixelWidth) / static_cast<float>(width),
                              static_cast<float>(pixelHeight) / static_cast<float>(height)}};
}

/// A pointer position in window units from the top left, as pixels from the bottom left.
Vector2 FromBottomLeft(Uint32 windowId, int x, int y) {
    const WindowScale scale = ScaleOf(windowId);
    // The 1 makes the bottom row zero: in a window 600 units high, y 599 becomes 0 and y 0 becomes
    // 599, or 1198 at two pixels per unit.
    return Vector2(static_cast<float>(x), scale.size.y - 1 - static_cast<float>(y)) * scale.pixelsPerUnit;
}

void PostMouse(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            const auto& motion = event.motion;
            // SDL also sends mouse events made up from touches; the finger has its own event, so
            // taking both would report it twice.
            if (motion.which == SDL_TOUCH_MOUSEID) return;
            const Vector2 perUnit = ScaleOf(motion.windowID).pixelsPerUnit;
            // SDL's y grows downward, hence the minus: three units up arrive as yrel -3 and are
            // posted as 3, or 6 at two pixels per unit.
            Input::Post({.kind = InputEvent::Kind::MouseMove,
                         .position = FromBottomLeft(motion.windowID, motion.x, motion.y),
                         .delta = Vector2(motion.xrel, -motion.yrel) * perUnit});
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID) return;
            // The press happens where the pointer is, even if no movement brought it there.
            Input::Post({.kind = InputEvent::Kind::MouseMove,
                         .position = FromBottomLeft(button.windowID, button.x, button.y)});
            Input::Post({.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::KeyDown
                                                                   : InputEvent::Kind::KeyUp,
                         .key = KeyOfButton(button.button)});
            return;
        }
        case SDL_MOUSEWHEEL: {
            const auto& wheel = event.wheel;
            if (wheel.which == SDL_TOUCH_MOUSEID) return;
            // With flipped scrolling SDL reports the opposite sign, so the factor turns it back
            // and positive y keeps meaning away from the player.
            const float sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            // The precise values carry fractions of a step from smooth wheels. They are steps, not
            // distances, so no pixel scale applies.
            Input::Post(
                {.kind = InputEvent::Kind::Wheel, .delta = Vector2(wheel.preciseX, wheel.preciseY) * sign});
            return;
        }
        // HandleEvent sends everything it does not know here, so events that are not about the
        // mouse end at this line.
        default: return;
    }
}

void PostFinger(const SDL_TouchFingerEvent& finger, InputEvent::Kind kind) {
    // Only a screen's fingers are touches: a touchpad's speak through the mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID ||
        SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Without a window the size stays 1 by 1, and the position remains a fraction from 0 to 1.
    int width = 1, height = 1;
    if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID))
        SDL_GetWindowSizeInPixels(window, &width, &height);
    // Finger numbers are unique per device; mixing in the device keeps two screens' fingers apart.
    const std::int64_t source = finger.fingerId ^ (finger.touchId * 0x9E3779B97F4A7C15LL);
    // SDL gives finger positions as fractions of the window from the top left: y 0.25 in a window
    // 1200 pixels high becomes 900 from the bottom.
    Input::Post({.kind = kind,
                 .position = Vector2(finger.x * static_cast<float>(width),
                                     (1 - finger.y) * static_cast<float>(height)),
                 .finger = source});
}
}  // namespace

// Translates the event and passes it to Post; the state of the keys is not touched here. One SDL
// event can become no record, one, or two, as a mouse button does.
void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys repeat; only the first press counts.
            if (event.key.repeat != 0) return;
            Post({.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
                  .key = KeyOf(event.key.keysym.scancode)});
            return;
        case SDL_FINGERDOWN: return PostFinger(event.tfinger, InputEvent::Kind::FingerDown);
        case SDL_FINGERMOTION: return PostFinger(event.tfinger, InputEvent::Kind::FingerMove);
        case SDL_FINGERUP: return PostFinger(event.tfinger, InputEvent::Kind::FingerUp);
        case SDL_WINDOWEVENT:
            // Other window events, such as moving or resizing, are dropped.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Post({.kind = InputEvent::Kind::FocusLost});
            return;
        // An app sent to the background counts as losing focus, so keys and fingers held at that
        // moment do not stay down.
        case SDL_APP_WILLENTERBACKGROUND: Post({.kind = InputEvent::Kind::FocusLost}); return;
        default: PostMouse(event); return;
    }
}
