/*
 * Brings the process-wide services up, steps the game one frame at a time and takes everything
 * down again. The constructor claims the save folder and boots; Run then paces Frame, which is
 * StepUndrawn followed by Draw, until a quit is asked for. The world, input, time and screen are
 * reached through static calls, so they are shared by the whole process. Quit tells the game and
 * flushes the preferences while the world still stands, and ShutDown destroys it afterwards.
 */
#include "engine/runtime/engine.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_device.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/base/random.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/gizmos.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/window.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/services/save_folder_lock.h"
#include "engine/services/web_request.h"
#include "engine/ui/canvas.h"
#include "engine/ui/user_interface.h"

namespace {
std::atomic<bool> quitSignalled = false;
/// Frames a second while the window is minimised: enough to hear a restore and keep the clocks going.
constexpr int OutOfSightFrameRate = 10;

// The order of the file is kept, so its first scene has index 0, the one Start opens; that is why
// an empty list is refused. A missing scene file stops the start here instead of failing at a
// later load.
std::vector<std::string> ReadBuildList() {
    const auto file = Resources::ReadNode("build.yaml");
    const Node* scenes = file->Find("scenes");
    if (!scenes || !scenes->IsSequence() || scenes->items.empty())
        throw ContentError(*file, "build.yaml lists the scenes under 'scenes'");
    std::vector<std::string> paths;
    for (const Node& scene : scenes->items) {
        paths.push_back(FieldParse::Text(scene));
        if (!Resources::Exists(paths.back()))
            throw ContentError(scene, "no scene file '" + paths.back() + "'");
    }
    return paths;
}
}  // namespace

void InstallQuitSignals() {
    // The handler captures nothing, so it converts to the plain function pointer that std::signal
    // takes. It only sets a flag, which Run reads between frames, so the frame under way is
    // finished first.
    auto handler = [](int) { quitSignalled = true; };
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    // A signal left over from an earlier engine would otherwise end Run before its first frame.
    quitSignalled = false;
    // Taken before anything opens the save folder. A refusal throws outside the try block, so
    // ShutDown does not run for an engine that never booted.
    auto lock = SaveFolderLock::TryAcquire(_options.saveFolder);
    if (!lock) throw StartupError("another copy of the game is using " + _options.saveFolder.string());
    _lock = std::make_unique<SaveFolderLock>(std::move(*lock));
    try {
        Boot();
    } catch (...) {
        // A failed start leaves nothing behind, so that the process can start an engine again.
        ShutDown();
        throw;
    }
}

void Engine::Boot() {
    Random::Seed(_options.seed);
    Application::SetInEditor(_options.editor);
    Gizmos::Select(_options.select);
    Resources::SetRoot(_options.assets);
    Preferences::Open(_options.saveFolder);
    WebRequest::SetOffline(_options.offline);
    AudioDevice::Open(_options.audio == AudioOutput::Speakers ? AudioDevice::Kind::Speakers
                      : _options.audio == AudioOutput::Memory ? AudioDevice::Kind::Memory
                                                              : AudioDevice::Kind::None);
    RegisterEngineTypes(TypeRegistry::Current());
    // An empty std::function throws when called, so a game without types of its own is skipped.
    if (_options.registerTypes) _options.registerTypes(TypeRegistry::Current());
    Scenes::SetBuildList(ReadBuildList());
    // Without a display this size stands; with one, the Window constructor replaces it with the
    // drawable size.
    Screen::SetSize(_options.width, _options.height);
    if (_options.display != Display::None) OpenDisplay();
}

void Engine::OpenDisplay() {
    _window = std::make_unique<Window>(Vector2Int(_options.width, _options.height),
                                       _options.display == Display::OffScreen);
    _window->OnEvent.Subscribe(_listener, [](const SDL_Event& event) { Input::HandleEvent(event); });
    try {
        // Made after the window, whose constructor leaves its OpenGL context current on this
        // thread.
        _renderer = std::make_unique<Renderer>();
    } catch (const std::runtime_error& error) {
        throw StartupError(std::string("the picture cannot be drawn: ") + error.what());
    }
}

Engine::~Engine() {
    // Does nothing if Run has already quit. The lock is released last, after ShutDown has closed
    // the preferences.
    Quit();
    ShutDown();
    _lock.reset();
}

// Also runs after a Boot that stopped halfway, when the window and renderer may still be null. The
// world goes first, while the services are still up, and the renderer goes before the window,
// whose destructor deletes the OpenGL context.
void Engine::ShutDown() {
    World::Current().DestroyEverything();
    AudioDevice::Close();
    _renderer.reset();
    _window.reset();
    Preferences::Close();
    ProcessState::Shutdown();
}

void Engine::Start() {
    Scenes::Open(0);
    Log::Info("scene {} is open", Scenes::ActiveName());
}

void Engine::Frame(float realSeconds) {
    StepUndrawn(realSeconds);
    Draw();
}

void Engine::Draw() {
    // A renderer exists only if the window was opened before it, so the first test also guards the
    // second from a null window.
    if (!_renderer || _window->IsOutOfSight()) return;
    _renderer->Draw();
    _window->Present();
}

void Engine::StepUndrawn(float realSeconds) {
    World& world = World::Current();
    if (_window && _window->PumpEvents().suspend) Suspend();
    Time::AdvanceFrame(realSeconds);
    Input::BeginFrame();
    WebRequest::DeliverAnswers();
    // Comes after the events are pumped, so a resize reaches the interface in the same frame.
    if (_window) Canvas::SetScreenSize(Screen::Size());
    UserInterface::BeginFrame();
    Scenes::FinishLoads();
    world.RunFirstFrames();
    // Fixed steps keep to game time, several in a long frame and none in a short one.
    _fixedTime += Time::DeltaTime();
    PhysicsWorld& physics = PhysicsWorld::Current();
    // What is left over carries into the next frame. With 0.05 s of game time and a fixed step of
    // 0.02 s, two steps run and 0.01 s remains, so Interpolate gets 0.5; the fraction stays below
    // 1.
    for (; _fixedTime >= Time::FixedDeltaTime(); _fixedTime -= Time::FixedDeltaTime()) {
        world.RunFixedSteps();
        physics.Step(Time::FixedDeltaTime());
    }
    physics.Interpolate(_fixedTime / Time::FixedDeltaTime());
    world.RunFrames();
    world.RunRoutines();
    StepAnimation();
    world.RunLateFrames();
    // Waits until the frame's steps have run, so that an object marked for destruction in one of
    // them is still there for the others.
    world.CarryOutDestruction();
    Preferences::Commit();
    UserInterface::EndFrame();
}

int Engine::Run() {
    using Clock = std::chrono::steady_clock;
    // The first frame covers almost no time. Later ones are measured from start to start, so the
    // sleep counts as game time too.
    auto last = Clock::now();
    while (!Application::QuitRequested() && !quitSignalled) {
        const auto frameStart = Clock::now();
        Frame(std::chrono::duration<float>(frameStart - last).count());
        last = frameStart;
        // A minimised window is not drawn, and without a pause of its own the loop would keep a core
        // busy.
        const int rate = _window && _window->IsOutOfSight() ? OutOfSightFrameRate : Time::TargetFrameRate();
        // The deadline counts from the frame's start: at 60 frames a second, 5 ms of work leaves
        // about 11.7 ms of sleep, and a frame that overran does not sleep. A rate of zero or less
        // means no pause.
        if (rate > 0) std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / rate));
    }
    Quit();
    return 0;
}

void Engine::Quit() {
    if (_quit) return;
    // Set before the reports go out, so that a call made from within one returns at once.
    _quit = true;
    World::Current().SendQuit();
    WebRequest::CancelAll();
    Preferences::Flush();
}

void Engine::Suspend() {
    World::Current().SendSuspend();
    Preferences::Flush();
}
