#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/input/input.h"

/// One pointer as the interface sees it this frame: a finger on the screen, or a button of a free mouse.
struct PointerSample {
    int id = 0;
    Vector2 position{0};
    /// Pressed now; a hovering mouse is present but not pressed.
    bool pressed = false;
    MouseButton button = MouseButton::Left;
};

/// Where the interface reads the player's input: the engine's input, or what a test puts in its place.
class UiInputSource {
public:
    enum class Phase { Down, Held, Up };

    virtual ~UiInputSource() = default;
    /// Every finger on the screen and, while the cursor is free, the mouse (hovering or pressed; a held
    /// right or middle button is a pointer of its own). The list lasts until the next call.
    virtual const std::vector<PointerSample>& Pointers() = 0;
    virtual bool Key(std::string_view name, Phase phase) = 0;
    virtual bool IsKey(std::string_view name) = 0;
    virtual bool Mouse(MouseButton button, Phase phase) = 0;
    virtual float Axis(std::string_view name) = 0;
    virtual bool CursorLocked() = 0;
};

/// The interface's one way to the player's input.
class UiInput {
public:
    /// The pointer ids of a free mouse's buttons; fingers count from 0.
    static int MousePointerId(MouseButton button) { return -1 - static_cast<int>(button); }

    static UiInputSource& Source();
    /// Puts another source in place of the engine's input until the engine stops.
    static void SetSource(std::unique_ptr<UiInputSource> source);
};
