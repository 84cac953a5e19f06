/*
 * Drives the engine with posted input, frame by frame, and reads back its log, sound and pictures.
 * Key, mouse and finger methods post events, and the frames stepped after them let the game act on
 * them. Look turns pixels into mouse or finger motion, AimAt repeats Look until the view is on
 * target, and Walk calls AimAt while a key or a thumb keeps the player moving. Stepping also marks
 * the picture stale, so that DrawnNow draws again only when asked, and is followed by a check of
 * the log for lines the test did not expect.
 */
#include "support/play_through.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "engine/audio/audio_device.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/game_types.h"
#include "support/sound_files.h"
#include "support/without_gl.h"

namespace {
constexpr float FrameSeconds = 1.f / 60.f;
// One frame's share of sound, so that the kept samples cover the same time as the frames stepped.
constexpr int SoundFramesPerFrame = AudioDevice::MemoryRate / 60;

// The part after the last slash, or the whole text without one: "Stick/Ring" gives "Ring".
std::string_view LastName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Searches depth first, the object itself before its children, so the first match in that order
// wins when names repeat.
SceneObject* FindByName(Transform& from, std::string_view name) {
    if (from.Object().Name() == name) return &from.Object();
    for (Transform* child : from.Children())
        if (SceneObject* found = FindByName(*child, name)) return found;
    return nullptr;
}

/// Degrees of turn from one angle to another, the short way round.
float Turn(float from, float to) {
    // From 170 to -170 this is fmod(200, 360) - 180 = 20, not -340. fmod keeps the sign of a
    // negative sum, which the next line makes good: from 360 to -200 gives -200 here, then 160.
    float turn = std::fmod(to - from + 540.f, 360.f) - 180.f;
    return turn < -180.f ? turn + 360.f : turn;
}

/// The heading (degrees, 0 along +z, positive to the right) and the pitch (positive looking down).
Vector2 HeadingAndPitch(const Vector3& direction) {
    // The clamp below keeps a rounding error in the unit vector from taking asin out of its range,
    // which would give NaN.
    const Vector3 unit = Maths::NormalizedOrZero(direction);
    return {glm::degrees(std::atan2(unit.x, unit.z)),
            -glm::degrees(std::asin(std::clamp(unit.y, -1.f, 1.f)))};
}

// An object with no mesh, or with empty bounds, is taken to be at its transform's position; walk
// marks rely on this.
Vector3 MiddleOf(const SceneObject& object) {
    Bounds bounds;
    if (auto* renderer = object.GetComponentInChildren<MeshRenderer>()) bounds = renderer->WorldBounds();
    return bounds.empty ? object.GetTransform().Position() : bounds.Center();
}
}  // namespace

PlayThrough::PlayThrough() : PlayThrough(Options{}) {}

PlayThrough::PlayThrough(Options options)
    : _options(std::move(options)), _log(std::make_unique<LogCapture>()) {
    // The log capture already exists by now, so lines logged while the engine is built and started
    // are checked too.
    if (_options.saveFolder.empty()) {
        _ownSave = std::make_unique<TempFolder>();
        _saveFolder = _ownSave->Path();
    } else {
        _saveFolder = _options.saveFolder;
    }
    EngineOptions engine;
    engine.assets = STILLWATER_ASSETS_DIR;
    engine.saveFolder = _saveFolder;
    engine.seed = _options.seed;
    engine.offline = true;
    engine.audio = AudioOutput::Memory;
    engine.display = WithoutGl() ? Display::None : Display::OffScreen;
    engine.width = _options.width;
    engine.height = _options.height;
    engine.registerTypes = RegisterGameTypes;
    _engine = std::make_unique<Engine>(engine);
    // Without a window the interface would keep its default size, not the one the game is played at.
    if (engine.display == Display::None) SizeWithoutAWindow(_options.width, _options.height);
    _engine->Start();
    // The island opens some frames after the start, so the game is stepped until then, for at most
    // the default limit of Until.
    const bool open = Until([] { return Scenes::ActiveName() == "island"; });
    EXPECT_TRUE(open) << "the island did not open";
    Frames(2);
}

PlayThrough::~PlayThrough() { Quit(); }

void PlayThrough::Quit() {
    // A second call does nothing, so the destructor may follow a test's own Quit.
    if (!_engine) return;
    // The engine goes first, so that CheckLog sees what it logs while closing. Afterwards neither
    // engine nor log is there, and methods that use them must not be called.
    _engine.reset();
    CheckLog();
    _log.reset();
}

Vector2 PlayThrough::ScreenSize() const { return Vector2(Screen::Size()); }

void PlayThrough::Resize(int width, int height) {
    if (Window* window = _engine->GetWindow())
        SDL_SetWindowSize(window->Handle(), width, height);
    else
        SizeWithoutAWindow(width, height);
}

void PlayThrough::SizeWithoutAWindow(int width, int height) {
    Screen::SetSize(width, height);
    Canvas::SetScreenSize({width, height});
}

// The log is checked once after the whole batch, so a bad line in the first of many frames is
// reported when the last is done.
void PlayThrough::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _engine->StepUndrawn(FrameSeconds);
        _picture = Picture::Stale;
        const auto mixed = AudioDevice::RenderToMemory(SoundFramesPerFrame);
        _sound.insert(_sound.end(), mixed.begin(), mixed.end());
    }
    CheckLog();
}

void PlayThrough::Seconds(float seconds) {
    // Rounds to the nearest frame but steps at least one: 0.25 s is 15 frames, and 0 s is still 1.
    Frames(std::max(1, Maths::ToInt(std::round(seconds / FrameSeconds))));
}

void PlayThrough::Wait(float seconds) {
    // Steps are whole, so the wait can run past the given time by less than one longest frame.
    for (float waited = 0; waited < seconds; waited += Time::MaxFrameSeconds)
        _engine->StepUndrawn(Time::MaxFrameSeconds);
    _picture = Picture::Stale;
    CheckLog();
}

bool PlayThrough::Until(const std::function<bool()>& condition, float limit) {
    // The condition is tried before each frame, so one that already holds costs no time; the test
    // after the loop covers the last frame stepped.
    for (float waited = 0; waited <= limit; waited += FrameSeconds) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

// Records a failure without stopping the play: the caller still posts its event.
void PlayThrough::Uses(Inputs kind) const {
    if (_options.inputs == Inputs::Any || _options.inputs == kind) return;
    ADD_FAILURE() << (kind == Inputs::Touch ? "a finger on the screen" : "a key or the mouse")
                  << " in a play by " << (kind == Inputs::Touch ? "keys and mouse" : "touch") << " only";
}

void PlayThrough::Press(Key key) {
    Uses(Inputs::KeysAndMouse);
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = key});
}

void PlayThrough::Release(Key key) {
    Uses(Inputs::KeysAndMouse);
    Input::Post({.kind = InputEvent::Kind::KeyUp, .key = key});
}

void PlayThrough::Tap(Key key) {
    Press(key);
    // The frame between press and release lets the game see the key down; posted together, both
    // would fall into the same frame.
    Frames(1);
    Release(key);
    Frames(1);
}

void PlayThrough::Hold(Key key, float seconds) {
    Press(key);
    Seconds(seconds);
    Release(key);
    Frames(1);
}

void PlayThrough::MoveMouse(Vector2 delta) {
    Uses(Inputs::KeysAndMouse);
    // Only the position is kept on the screen. The delta goes out whole, so looking goes on when
    // the pointer is at an edge.
    const Vector2 to = glm::clamp(Input::MousePosition() + delta, Vector2(0), ScreenSize() - Vector2(1));
    Input::Post({.kind = InputEvent::Kind::MouseMove, .position = to, .delta = delta});
}

void PlayThrough::Click() {
    Press(Key::Mouse0);
    Frames(1);
    Release(Key::Mouse0);
    Frames(1);
}

void PlayThrough::ClickAt(Vector2 at) {
    Uses(Inputs::KeysAndMouse);
    Input::Post({.kind = InputEvent::Kind::MouseMove, .position = at, .delta = at - Input::MousePosition()});
    // The pointer gets a frame at its new place before the button goes down.
    Frames(1);
    Click();
}

void PlayThrough::Wheel(int steps) {
    Uses(Inputs::KeysAndMouse);
    Input::Post({.kind = InputEvent::Kind::Wheel, .delta = {0, static_cast<float>(steps)}});
    Frames(1);
}

void PlayThrough::FingerDown(int finger, Vector2 at) {
    Uses(Inputs::Touch);
    Input::Post({.kind = InputEvent::Kind::FingerDown, .position = at, .finger = finger});
}

void PlayThrough::FingerMove(int finger, Vector2 to) {
    Uses(Inputs::Touch);
    Input::Post({.kind = InputEvent::Kind::FingerMove, .position = to, .finger = finger});
}

void PlayThrough::FingerUp(int finger, Vector2 at) {
    Uses(Inputs::Touch);
    Input::Post({.kind = InputEvent::Kind::FingerUp, .position = at, .finger = finger});
}

void PlayThrough::TapScreen(Vector2 at) {
    // Tapping, looking and the stick use different finger numbers (90, 91 and 92), so one can act
    // while another is held down.
    constexpr int tapFinger = 90;
    FingerDown(tapFinger, at);
    Frames(2);
    FingerUp(tapFinger, at);
    Frames(2);
}

// By touch the finger stays down on return and the next call drags on from there; AimAt lifts it
// when it has finished.
void PlayThrough::Look(Vector2 pixels) {
    if (Input::GetCursorLockMode() == CursorLockMode::Locked) {
        MoveMouse(pixels);
        Frames(1);
        return;
    }
    // A finger on the look area, right of the middle and clear of the buttons low on the right; it
    // lands again where it started whenever the drag would leave the area.
    constexpr int lookFinger = 91;
    // At 1280 by 720 the finger starts at (921.6, 432) and may go 256 pixels sideways and 216 up
    // or down, which keeps it right of the middle at 640.
    const Vector2 start = ScreenSize() * Vector2(0.72f, 0.6f);
    const Vector2 reach = ScreenSize() * Vector2(0.2f, 0.3f);
    // Specks under half a pixel are dropped: the room left at the area's edge can come out as a
    // rounding error, and creeping on by those would never end.
    while (glm::length(pixels) >= 0.5f) {
        if (!_lookFinger) {
            _lookAt = start;
            FingerDown(lookFinger, _lookAt);
            Frames(1);
            _lookFinger = lookFinger;
        }
        // The room left bounds the step in both directions. A drag of 400 pixels to the right at
        // 1280 wide moves 256, finds no room, lifts and lands again at the start, then moves the
        // other 144.
        const Vector2 room = glm::max(reach - glm::abs(_lookAt - start), Vector2(0));
        const Vector2 step = glm::clamp(pixels, -room, room);
        if (glm::length(step) < 0.5f) {
            FingerUp(lookFinger, _lookAt);
            // A frame with the finger up, so that its next landing is a new touch and not a jump
            // of the old one.
            Frames(1);
            _lookFinger.reset();
            continue;
        }
        _lookAt += step;
        pixels -= step;
        FingerMove(lookFinger, _lookAt);
        Frames(1);
    }
}

SceneObject& PlayThrough::Find(std::string_view name) const {
    World& world = World::Current();
    // The full path is tried first. The fallback compares only the last name, so it may find an
    // object under another parent than the path says.
    SceneObject* found = world.Find(name);
    for (Transform* root : world.Roots()) {
        if (found) break;
        found = FindByName(*root, LastName(name));
    }
    if (!found) {
        ADD_FAILURE() << "no object '" << name << "' in the open scenes";
        // Thrown besides the recorded failure, because a reference has to be returned and there is
        // none to give.
        throw std::runtime_error("no object named " + std::string(name));
    }
    return *found;
}

std::optional<Vector2> PlayThrough::ScreenPointOf(std::string_view name) const {
    const SceneObject& object = Find(name);
    // Nothing is given for an inactive object or one behind the camera. A point in front but
    // beyond the picture's edges is still returned, so a value does not prove that the thing is in
    // view.
    if (!object.ActiveInHierarchy()) return std::nullopt;
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->ScreenRect().Center();
    const Vector3 screen = View().WorldToScreenPoint(MiddleOf(object));
    if (screen.z <= 0) return std::nullopt;
    return Vector2(screen.x, screen.y);
}

Camera& PlayThrough::View() const {
    Camera* camera = Camera::Main();
    if (!camera) {
        ADD_FAILURE() << "no camera draws the picture";
        throw std::runtime_error("no camera");
    }
    return *camera;
}

bool PlayThrough::AimAt(std::string_view name) {
    const Vector3 target = MiddleOf(Find(name));
    // Degrees still to turn, as heading and pitch. The eye is read afresh at each call, while the
    // target stays where it was when AimAt began.
    auto error = [&] {
        const Transform& eye = View().GetTransform();
        const Vector2 now = HeadingAndPitch(eye.Forward());
        const Vector2 wanted = HeadingAndPitch(target - eye.Position());
        return Vector2(Turn(now.x, wanted.x), wanted.y - now.y);
    };
    // Degrees per pixel of look input on each axis, measured as it goes: the player's sensitivity
    // and smoothing are the game's business.
    Vector2 degreesPerPixel{0.1f, -0.1f};
    for (int attempt = 0; attempt < 40; ++attempt) {
        const Vector2 before = error();
        // Stricter than the one degree accepted at the end, so a small drift after the last look
        // does not turn success into failure.
        if (std::abs(before.x) < 0.5f && std::abs(before.y) < 0.5f) break;
        // With the first guess of 0.1 degrees per pixel, an error of 20 degrees asks for 200
        // pixels, and one of 60 is cut from 600 to 300. The pitch rate starts negative because
        // looking up lowers the pitch.
        const Vector2 pixels = glm::clamp(before / degreesPerPixel, Vector2(-300), Vector2(300));
        Look(pixels);
        // Time for a smoothed turn to play out before it is measured.
        Seconds(0.3f);
        const Vector2 turned = before - error();
        // If 200 pixels turned the view by 10 degrees, the rate becomes 0.05, and the 10 degrees
        // left ask for 200 more. Tiny motions are not measured: a rate of zero would break the
        // next division.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(pixels[axis]) > 2 && std::abs(turned[axis]) > 0.05f)
                degreesPerPixel[axis] = turned[axis] / pixels[axis];
    }
    if (_lookFinger) {
        FingerUp(*_lookFinger, _lookAt);
        Frames(1);
        _lookFinger.reset();
    }
    const Vector2 left = error();
    return std::abs(left.x) < 1 && std::abs(left.y) < 1;
}

// Walk calls go on every pass, so W is posted as pressed again while it is still down.
bool PlayThrough::WalkTo(std::string_view name, float within, float limit) {
    return Walk(
        name, within, limit, [this] { Press(Key::W); }, [this] { Release(Key::W); });
}

bool PlayThrough::WalkByStickTo(std::string_view name, float within, float limit) {
    constexpr int thumb = 92;
    const Vector2 stick = ScreenPointOf("Stick/Ring").value_or(Vector2(0));
    // Makes both actions repeatable: the thumb lands once however often go is called, and stop
    // does nothing while it is up.
    bool down = false;
    return Walk(
        name, within, limit,
        [&] {
            if (down) return;
            FingerDown(thumb, stick);
            Frames(1);
            FingerMove(thumb, stick + Vector2(0, 90));
            down = true;
        },
        [&] {
            if (!down) return;
            FingerUp(thumb, stick + Vector2(0, 90));
            Frames(1);
            down = false;
        });
}

bool PlayThrough::Walk(std::string_view name, float within, float limit, const std::function<void()>& go,
                       const std::function<void()>& stop) {
    // Distance is measured to this position, read once, while AimAt looks at the object's middle
    // and finds it anew; a thing that moves is not followed by the distance.
    const Vector3 target = Find(name).GetTransform().Position();
    auto distance = [&] {
        const Vector3 at = View().GetTransform().Position();
        return glm::length(Vector2(target.x - at.x, target.z - at.z));
    };
    // Turning counts against the limit too: a player who cannot turn, behind a panel, gives up in time.
    const double start = Time::RealTime();
    // A player already close enough does not walk at all, though stop and one frame still run.
    bool arrived = distance() < within;
    while (!arrived && Time::RealTime() - start < limit) {
        const Transform& eye = View().GetTransform();
        const float heading = HeadingAndPitch(eye.Forward()).x;
        const float turn = Turn(heading, HeadingAndPitch(target - eye.Position()).x);
        // A wide turn is made standing, or the player runs on the wrong way while turning.
        if (std::abs(turn) > 45) stop();
        // Between 3 and 45 degrees the course is corrected on the move, with the key or thumb
        // still down; up to 3 degrees it is left alone.
        if (std::abs(turn) > 3) AimAt(name);
        go();
        Seconds(0.25f);
        arrived = distance() < within;
    }
    stop();
    Frames(1);
    return arrived;
}

bool PlayThrough::WalkAlong(const std::vector<Vector3>& places, float within, float limit) {
    for (const Vector3& at : places) {
        // The count runs on over all calls, so each mark has a name of its own and Find does not
        // return an earlier one. Marks stay in the world after the walk.
        SceneObject& mark = World::Current().CreateObject("Walk mark " + std::to_string(++_walkMarks));
        mark.GetTransform().SetPosition(at);
        const bool arrived =
            ByTouch() ? WalkByStickTo(mark.Name(), within, limit) : WalkTo(mark.Name(), within, limit);
        // Later places are not tried once one is missed; an empty list counts as arrived.
        if (!arrived) return false;
    }
    return true;
}

void PlayThrough::TapOn(std::string_view name) {
    const auto at = ScreenPointOf(name);
    if (!at) {
        ADD_FAILURE() << "'" << name << "' is not on the screen";
        return;
    }
    TapScreen(*at);
}

void PlayThrough::ExpectLine(std::string fragment) { _expected.push_back(std::move(fragment)); }

bool PlayThrough::Logged(std::string_view fragment) const { return TimesLogged(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice counts once.
std::size_t PlayThrough::TimesLogged(std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(
        _log->Lines().begin(), _log->Lines().end(),
        [&](const LogCapture::Line& line) { return line.text.find(fragment) != std::string::npos; }));
}

void PlayThrough::CheckLog() {
    // Each line is judged once, against the fragments expected at that moment, so ExpectLine has
    // to come before the frames that log the line. A fragment is not used up and excuses any
    // number of lines.
    const auto& lines = _log->Lines();
    for (; _checkedLines < lines.size(); ++_checkedLines) {
        const LogCapture::Line& line = lines[_checkedLines];
        if (line.level == LogLevel::Info) continue;
        const bool expected = std::any_of(
            _expected.begin(), _expected.end(),
            [&](const std::string& fragment) { return line.text.find(fragment) != std::string::npos; });
        if (!expected) ADD_FAILURE() << ToString(line.level) << ": " << line.text;
    }
}

bool PlayThrough::Draws(std::string_view what) const {
    if (_engine->GetRenderer()) return true;
    std::cout << "skipped " << what << ": " << NoGlReason << std::endl;
    return false;
}

const Renderer& PlayThrough::DrawnNow() const {
    if (!_engine->GetRenderer()) {
        ADD_FAILURE() << "a picture or draw figures asked for, but " << NoGlReason << ": ask Draws first";
        throw std::runtime_error("no renderer");
    }
    // Several questions between two steps share one drawing, so a screenshot and its figures
    // describe the same picture.
    if (_picture == Picture::Stale) {
        _engine->Draw();
        _picture = Picture::Current;
    }
    return *_engine->GetRenderer();
}

std::filesystem::path PlayThrough::Screenshot(const std::filesystem::path& file) const {
    // The path comes back even when nothing was drawn, so it does not prove that a file exists.
    if (!Draws("picture " + file.filename().string())) return file;
    EXPECT_TRUE(DrawnNow().SaveScreenshot(file)) << file;
    return file;
}

std::shared_ptr<Texture> PlayThrough::Capture() const { return DrawnNow().Capture(); }

const RenderStats& PlayThrough::Stats() const { return DrawnNow().Stats(); }

// Leaves the samples in place, unlike Loudness, which clears them; to have both for the same
// frames, ask for the peak first.
double PlayThrough::PeakDecibels() const { return ::PeakDecibels(_sound); }

float PlayThrough::Loudness() {
    double sum = 0;
    for (const std::int16_t sample : _sound) sum += static_cast<double>(sample) * sample;
    // Without samples the loudness is 0, not a division by zero. Samples that are all 16384 or
    // -16384 give 0.5.
    const double mean = _sound.empty() ? 0 : sum / static_cast<double>(_sound.size());
    _sound.clear();
    return static_cast<float>(std::sqrt(mean) / 32768.0);
}
