#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

union SDL_Event;
class Node;
class FieldContext;

/// A key by its place on the keyboard, or a mouse button where content binds one as a key. Content writes a
/// key by the member's name ("W", "Space", "Escape", "LeftControl", "Mouse0"), the digit row as "0" to "9".
// clang-format off
enum class Key : std::uint16_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    Up, Down, Left, Right,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash, Backquote,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadPeriod,
    Mouse0, Mouse1, Mouse2,
};
// clang-format on
inline constexpr int KeyCount = static_cast<int>(Key::Mouse2) + 1;

/// A mouse button by number; button n is also the key Mouse<n>.
enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

/// A finger on the screen, in pixels from the bottom left.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    /// Small and stable for the finger's whole touch; the lowest free number when it lands.
    int fingerId = 0;
    Vector2 position{0};
    /// Movement since the last frame.
    Vector2 deltaPosition{0};
    Phase phase = Phase::Began;
};

/// How the pointer cursor is held.
enum class CursorLockMode { None, Locked, Confined };

/// One thing the player did, in our own terms: what the window's events become, and what tests and
/// play-throughs post. Positions are pixels from the bottom left of the window.
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, MouseMove, Wheel, FingerDown, FingerMove, FingerUp, FocusLost };
    Kind kind = Kind::KeyDown;
    /// KeyDown, KeyUp: the key; mouse buttons are Mouse0 to Mouse2.
    Key key = Key::None;
    /// MouseMove, FingerDown, FingerMove, FingerUp: where the pointer or finger is now.
    Vector2 position{0};
    /// MouseMove: the movement in pixels, y up. Wheel: steps, y away from the player, x to the right.
    Vector2 delta{0};
    /// Finger events: the device's own number for the finger, unique while it touches.
    std::int64_t finger = 0;
};

/// The player's input as of this frame: keys, mouse, wheel, named axes and touches. Events count from the
/// start of the next frame. A press shorter than a frame reports down in one frame and up in the next (a
/// key, button or finger changes once a frame at most; the rest waits for the next); losing focus
/// releases everything.
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    /// Whether any key or mouse button is held.
    static bool AnyKey();
    /// Whether any key or mouse button went down this frame.
    static bool AnyKeyDown();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    /// The pointer, in pixels from the bottom left of the window.
    static Vector2 MousePosition();
    /// The wheel's steps this frame; positive y is away from the player.
    static Vector2 MouseScrollDelta();
    /// "Horizontal" and "Vertical" (A D and W S, or the arrows) ease toward -1, 0 or 1; "Mouse X" and
    /// "Mouse Y" are the mouse's movement while the cursor is locked, else 0; "Mouse ScrollWheel" is the
    /// wheel. An unknown name reads 0 and is logged once.
    static float GetAxis(std::string_view name);
    /// The same without easing: the keys' axes are exactly -1, 0 or 1.
    static float GetAxisRaw(std::string_view name);
    /// The fingers on the screen this frame, those lifted this frame included, in the order they landed.
    static const std::vector<Touch>& Touches();
    static int TouchCount();

    static CursorLockMode GetCursorLockMode();
    /// Locked hides the cursor and turns mouse movement into the look axes; Confined keeps it in the window.
    static void SetCursorLockMode(CursorLockMode mode);
    static bool CursorVisible();
    static void SetCursorVisible(bool visible);

    /// A key's content name ("Space"), and the key a name means; false for an unknown name.
    static std::string_view NameOf(Key key);
    static bool TryParseKey(std::string_view name, Key& key);

    /// The window's event pump hands every event it takes to this one call; it keeps what concerns input
    /// (keys, mouse, fingers, focus) and ignores the rest. Fingers that the platform makes up from the mouse,
    /// and mouse events it makes up from fingers, are ignored: each device speaks for itself.
    static void HandleEvent(const SDL_Event& event);
    /// Takes in one event record, as the window's events become.
    static void Post(const InputEvent& event);
    /// The frame's first step: takes in the events that arrived since the last frame.
    static void BeginFrame();
};

/// Key fields in content are key names; an unknown name is a content error. (Declared here, rather than
/// by including the readers' header, so that every reader of input does not pay for it.)
template <typename T, typename>
struct FieldReader;
template <>
struct FieldReader<Key, void> {
    static void Read(const Node& node, FieldContext& context, Key& out);
};
