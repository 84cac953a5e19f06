#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/lifetime.h"

class TypeRegistry;
class PreferencesStore;
class SaveFolderLock;
class Window;
class Renderer;

/// Where the picture goes: nowhere (the frame runs alone, as in most tests), a window, or a surface off
/// the screen that tests and the tour take pictures of.
enum class Display { None, Window, OffScreen };

enum class AudioOutput { None, Speakers, Memory };

/// How to start the engine.
struct EngineOptions {
    std::filesystem::path assets;
    std::filesystem::path saveFolder;
    std::uint64_t seed = 0;
    bool editor = false;
    bool offline = false;
    /// Where sound goes: the speakers, memory (for tests) or nowhere.
    AudioOutput audio = AudioOutput::None;
    std::string select;
    Display display = Display::None;
    int width = 1280;
    int height = 720;
    /// Adds the game's types to the registry.
    std::function<void(TypeRegistry&)> registerTypes;
};

/// The engine could not start: the reason is for the player.
class StartupError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the game: the frame in its fixed order, the first scene, and an orderly stop.
/// One engine at a time; stopping it resets every piece of process-wide state but the saved files.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Opens the first scene of the build list.
    void Start();
    /// One frame that covers this many real seconds.
    void Frame(float realSeconds);
    /// A frame whose picture is not drawn: everything else happens as in a drawn one.
    void StepUndrawn(float realSeconds);
    /// Draws the game as it stands and shows it, unless the window is out of sight.
    void Draw();
    /// Frames in real time until something asks to quit; returns the exit status.
    int Run();
    /// The player left: every created component hears of it and the preferences reach the disk.
    void Quit();
    /// Sent to the background: the same, but the game goes on afterwards.
    void Suspend();

    const EngineOptions& Options() const { return _options; }
    /// The window and the renderer; null without a display.
    Window* GetWindow() const { return _window.get(); }
    Renderer* GetRenderer() const { return _renderer.get(); }

private:
    void Boot();
    void OpenDisplay();
    void ShutDown();

    EngineOptions _options;
    std::unique_ptr<SaveFolderLock> _lock;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    Lifetime _listener;  // owns the engine's subscriptions
    bool _quit = false;
    float _fixedTime = 0;
};

/// Makes SIGINT and SIGTERM ask the game to quit in good order.
void InstallQuitSignals();
