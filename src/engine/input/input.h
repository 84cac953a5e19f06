#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

/// Keys by name, as content binds them ("W", "Space", "Escape", "Tab", "1"...), and mouse buttons.
enum class Key : std::uint16_t;
enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

/// A finger on the screen, in pixels from the bottom left.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    int fingerId = 0;
    Vector2 position{0};
    Vector2 deltaPosition{0};
    Phase phase = Phase::Began;
};

/// How the pointer cursor is held.
enum class CursorLockMode { None, Locked, Confined };

/// The player's input as of this frame: keys, mouse, wheel, named axes and touches. A press shorter than a
/// frame reports down in one frame and up in the next; losing focus releases everything.
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool AnyKey();
    static bool AnyKeyDown();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    /// The pointer, in pixels from the bottom left of the window.
    static Vector2 MousePosition();
    /// The wheel's movement this frame; positive is away from the player.
    static Vector2 MouseScrollDelta();
    /// "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel".
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static const std::vector<Touch>& Touches();
    static int TouchCount();

    static CursorLockMode GetCursorLockMode();
    static void SetCursorLockMode(CursorLockMode mode);
    static bool CursorVisible();
    static void SetCursorVisible(bool visible);

    /// A key's content name ("Space"), and the key a name means; false for an unknown name.
    static std::string_view NameOf(Key key);
    static bool TryParseKey(std::string_view name, Key& key);
};
