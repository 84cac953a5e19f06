#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/maths.h"

// SDL's event is a union; naming it here keeps SDL's headers out of everyone who includes this one.
union SDL_Event;
struct SDL_Window;

/// The game's window with its OpenGL ES 3.0 context, and the pump of the system's events. Off screen, it
/// draws into a surface of its size that nobody sees, for tests and the tour.
class Window {
public:
    /// Throws StartupError when there is no window or no usable OpenGL ES 3.0 context.
    Window(Vector2Int size, bool offScreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The video driver SDL took: "x11", "wayland", "offscreen"...
    const std::string& Driver() const { return _driver; }
    /// The drawable area in pixels.
    Vector2Int DrawableSize() const;
    /// SDL's own window, for those who talk to SDL about it: the pointer's capture, for one.
    SDL_Window* Handle() const { return _window; }

    /// What the events of one pump asked the game to do.
    struct Pumped {
        bool suspend = false;  ///< Sent to the background or minimised.
    };
    /// Handles every waiting event: closing asks the game to quit, a new size reaches the screen, and
    /// each event goes to the listeners of OnEvent.
    Pumped PumpEvents();
    /// Shows what was drawn.
    void Present();
    /// Minimised or hidden: nobody sees what it draws.
    bool IsOutOfSight() const;

    /// Every event of the system, in the order they came, for input and anyone else who listens.
    Event<const SDL_Event&> OnEvent;

    /// "1280x720" as a size; nothing for any other text or a size outside 64 to 16384 pixels.
    static std::optional<Vector2Int> ParseSize(std::string_view text);

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::string _driver;
};
