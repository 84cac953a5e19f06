/*
 * Opens an SDL window with an OpenGL ES context, turns system events into quit requests,
 * suspensions and size changes, and shows finished frames. The constructor goes in stages, from
 * video subsystem to window, context and version check, and a failed stage undoes the earlier ones
 * before StartupError is thrown. Screen receives the drawable size at creation and again at each
 * size change.
 */
#include "engine/runtime/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <charconv>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/render/driver_memory.h"
#include "engine/render/screen.h"
#include "engine/runtime/engine.h"
#include "engine/scene/application.h"

namespace {
// Hints belong to the whole process: left set, the off-screen driver chosen for one window would
// also be used for the next.
void StopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_OPENGL_ES_DRIVER);
}

[[noreturn]] void Fail(const std::string& what) {
    // Copied first, because stopping the video may change SDL's error text. Callers destroy their
    // own window and context before coming here.
    const std::string cause = SDL_GetError();
    StopVideo();
    throw StartupError(what + (cause.empty() ? "" : ": " + cause));
}

/// Whether the context is OpenGL ES of version 3.0 or later.
bool IsEs3(const char* version) {
    int major = 0;
    const std::string_view text = version ? version : "";
    const std::string_view prefix = "OpenGL ES ";
    if (!text.starts_with(prefix)) return false;
    // Parsing stops at the dot, so "OpenGL ES 3.2" gives 3. A null version or a desktop one such
    // as "4.6.0" lacks the prefix and is refused above, and text without a number leaves 0.
    std::from_chars(text.data() + prefix.size(), text.data() + text.size(), major);
    return major >= 3;
}
}  // namespace

Window::Window(Vector2Int size, bool offScreen) {
    [[maybe_unused]] const DriverMemory driverMemory;
    // With no display at all SDL would end up off screen anyway, after probing drivers that complain
    // on standard error; go there straight away.
    const bool noDisplay =
        !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER");
    // The override priority makes the hint win over an SDL_VIDEODRIVER set in the environment.
    if (offScreen || noDisplay) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Through EGL, which every platform with OpenGL ES has, rather than a desktop GL's own way.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no window can be opened");
    _driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow("Stillwater", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) Fail("no window can be opened");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        // A destructor does not run for an object whose constructor throws, so each failure from
        // here on cleans up by hand.
        SDL_DestroyWindow(_window);
        Fail("no OpenGL ES 3.0 context can be made");
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!IsEs3(version)) {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        // No SDL call failed here, so an old error text would be appended as a false cause.
        SDL_ClearError();
        Fail(std::string("OpenGL ES 3.0 is needed, and the context is ") +
             (version ? version : "of no known version"));
    }
    // Showing a frame waits for the screen's refresh in a window; off screen nothing waits.
    SDL_GL_SetSwapInterval(offScreen || _driver == "offscreen" ? 0 : 1);
    // On a high-density display the window can have more pixels than its size says: 1280x720 at a
    // scale of two draws 2560x1440. Screen works with the pixels.
    const Vector2Int drawable = DrawableSize();
    Screen::SetSize(drawable.x, drawable.y);
    Log::Info("drawing through the {} video driver with {} on {}", _driver, version,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
    // The context goes before its window and the video subsystem last. Anything that holds OpenGL
    // objects must be gone by now, which is why the engine resets its renderer first.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    StopVideo();
}

Vector2Int Window::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

Window::Pumped Window::PumpEvents() {
    Pumped pumped;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            // This only records the request; the remaining events and the rest of the frame still
            // run.
            case SDL_APP_TERMINATING: Application::Quit(); break;
            case SDL_APP_WILLENTERBACKGROUND: pumped.suspend = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) pumped.suspend = true;
                // SDL sends this for every change of size, whether the user or the program made
                // it.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    const Vector2Int drawable = DrawableSize();
                    Screen::SetSize(drawable.x, drawable.y);
                }
                break;
            default: break;
        }
        // Raised after the switch, so listeners already see the new screen size.
        OnEvent.Raise(event);
    }
    return pumped;
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

bool Window::IsOutOfSight() const {
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

std::optional<Vector2Int> Window::ParseSize(std::string_view text) {
    const auto separator = text.find('x');
    if (separator == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        // The end check refuses trailing text. "1280x720x2" splits at the first x, and "720x2"
        // then stops before its end, so there is no size; "32x720" fails the lower limit.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 64 ||
            value > 16384)
            return std::nullopt;
        return value;
    };
    const auto width = number(text.substr(0, separator));
    const auto height = number(text.substr(separator + 1));
    if (!width || !height) return std::nullopt;
    return Vector2Int(*width, *height);
}
