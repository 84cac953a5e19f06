#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "engine/scene/time.h"

namespace {
// How fast the keys' axes move toward a pressed direction, and fall back to 0 once it is let go, per second.
constexpr float AxisSensitivity = 3;
constexpr float AxisGravity = 3;
// Mouse movement in pixels, and wheel steps, become axis values at this rate: about a degree of turn for
// ten pixels at a look speed of 1.
constexpr float MouseAxisScale = 0.1f;
constexpr float WheelAxisScale = 0.1f;

struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
};

/// What a frame knows about one finger besides what it reports.
struct FingerTrack {
    std::int64_t source = 0;
    Vector2 frameStart{0};
};

/// A keys' axis: its raw direction from the keys held, and the eased value that follows it.
struct KeyAxis {
    Key negative, positive, negativeAlternative, positiveAlternative;
    float raw = 0;
    float value = 0;
};

/// What the game asks of the cursor, and what the window was last told.
struct CursorState {
    CursorLockMode lockMode = CursorLockMode::None;
    bool visible = true;
    std::optional<std::pair<CursorLockMode, bool>> applied;
};

struct State {
    std::vector<InputEvent> arrived;
    /// Events held back because their key or finger had already changed in the frame they came in.
    std::vector<InputEvent> deferred;
    std::array<KeyState, KeyCount> keys{};
    std::vector<Touch> touches;
    std::vector<FingerTrack> tracks;  // one for each of `touches`, at the same index
    Vector2 mousePosition{0};
    Vector2 mouseDelta{0};
    Vector2 scroll{0};
    KeyAxis horizontal{Key::A, Key::D, Key::Left, Key::Right};
    KeyAxis vertical{Key::S, Key::W, Key::Down, Key::Up};
    CursorState cursor;
    std::set<std::string, std::less<>> unknownAxes;
};

State& Current() {
    static Static<State> state;
    return *state;
}

/// One frame's taking in of events: a key or finger changes once at most, and what follows waits.
class FrameEvents {
public:
    explicit FrameEvents(State& state) : _state(state) {}

    void Apply(const InputEvent& event) {
        switch (event.kind) {
            case InputEvent::Kind::KeyDown: return ChangeKey(event, true);
            case InputEvent::Kind::KeyUp: return ChangeKey(event, false);
            case InputEvent::Kind::MouseMove:
                _state.mousePosition = event.position;
                _state.mouseDelta += event.delta;
                return;
            case InputEvent::Kind::Wheel: _state.scroll += event.delta; return;
            case InputEvent::Kind::FingerDown: return FingerDown(event);
            case InputEvent::Kind::FingerMove: return FingerMove(event);
            case InputEvent::Kind::FingerUp: return FingerUp(event, Touch::Phase::Ended);
            case InputEvent::Kind::FocusLost: return ReleaseEverything();
        }
    }

private:
    void ChangeKey(const InputEvent& event, bool down) {
        if (event.key == Key::None) return;
        const auto index = static_cast<std::size_t>(event.key);
        if (_keysWaiting[index] || _keysChanged[index]) {
            _keysWaiting[index] = true;
            _state.deferred.push_back(event);
            return;
        }
        KeyState& key = _state.keys[index];
        if (key.held == down) return;
        key.held = down;
        (down ? key.down : key.up) = true;
        _keysChanged[index] = true;
    }

    /// The finger's touch that has not ended, if any.
    std::optional<std::size_t> Live(std::int64_t source) const {
        for (std::size_t i = 0; i < _state.touches.size(); ++i)
            if (_state.tracks[i].source == source && !Ended(_state.touches[i])) return i;
        return std::nullopt;
    }
    static bool Ended(const Touch& touch) {
        return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
    }

    /// Whether the finger must wait for the next frame, because it changed already or has events waiting.
    bool Waits(const InputEvent& event, bool changes) {
        const bool waits =
            _fingersWaiting.contains(event.finger) || (changes && _fingersChanged.contains(event.finger));
        if (waits) {
            _fingersWaiting.insert(event.finger);
            _state.deferred.push_back(event);
        }
        return waits;
    }

    void FingerDown(const InputEvent& event) {
        if (Waits(event, true) || Live(event.finger)) return;
        _state.touches.push_back({.fingerId = FreeFingerId(), .position = event.position});
        _state.tracks.push_back({.source = event.finger, .frameStart = event.position});
        _fingersChanged.insert(event.finger);
    }

    void FingerMove(const InputEvent& event) {
        if (Waits(event, false)) return;
        if (auto index = Live(event.finger)) _state.touches[*index].position = event.position;
    }

    void FingerUp(const InputEvent& event, Touch::Phase phase) {
        if (Waits(event, true)) return;
        auto index = Live(event.finger);
        if (!index) return;
        _state.touches[*index].position = event.position;
        _state.touches[*index].phase = phase;
        _fingersChanged.insert(event.finger);
    }

    int FreeFingerId() const {
        for (int id = 0;; ++id)
            if (std::none_of(_state.touches.begin(), _state.touches.end(),
                             [id](const Touch& touch) { return touch.fingerId == id; }))
                return id;
    }

    void ReleaseEverything() {
        for (int key = 0; key < KeyCount; ++key)
            if (_state.keys[key].held) ChangeKey({.kind = InputEvent::Kind::KeyUp, .key = Key(key)}, false);
        for (std::size_t i = 0; i < _state.touches.size(); ++i)
            if (!Ended(_state.touches[i])) {
                InputEvent lift{.kind = InputEvent::Kind::FingerUp,
                                .position = _state.touches[i].position,
                                .finger = _state.tracks[i].source};
                FingerUp(lift, Touch::Phase::Canceled);
            }
        _state.horizontal.value = 0;
        _state.vertical.value = 0;
    }

    State& _state;
    std::array<bool, KeyCount> _keysChanged{};
    std::array<bool, KeyCount> _keysWaiting{};
    std::set<std::int64_t> _fingersChanged;
    std::set<std::int64_t> _fingersWaiting;
};

void ForgetLastFrame(State& state) {
    for (KeyState& key : state.keys) key.down = key.up = false;
    state.mouseDelta = state.scroll = Vector2(0);
    for (std::size_t i = state.touches.size(); i-- > 0;) {
        const Touch::Phase phase = state.touches[i].phase;
        if (phase == Touch::Phase::Ended || phase == Touch::Phase::Canceled) {
            state.touches.erase(state.touches.begin() + static_cast<std::ptrdiff_t>(i));
            state.tracks.erase(state.tracks.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            state.touches[i].phase = Touch::Phase::Stationary;
            state.tracks[i].frameStart = state.touches[i].position;
        }
    }
}

void SettleTouches(State& state) {
    for (std::size_t i = 0; i < state.touches.size(); ++i) {
        Touch& touch = state.touches[i];
        touch.deltaPosition = touch.position - state.tracks[i].frameStart;
        if (touch.phase == Touch::Phase::Stationary && touch.deltaPosition != Vector2(0))
            touch.phase = Touch::Phase::Moved;
    }
}

void Ease(State& state, KeyAxis& axis, float seconds) {
    auto held = [&](Key key) { return state.keys[static_cast<std::size_t>(key)].held; };
    axis.raw = static_cast<float>(held(axis.positive) || held(axis.positiveAlternative)) -
               static_cast<float>(held(axis.negative) || held(axis.negativeAlternative));
    if (axis.raw == 0) {
        axis.value = Maths::MoveTowards(axis.value, 0, AxisGravity * seconds);
        return;
    }
    // Turning straight round starts again from 0 rather than gliding through it.
    if (axis.value * axis.raw < 0) axis.value = 0;
    axis.value = Maths::MoveTowards(axis.value, axis.raw, AxisSensitivity * seconds);
}

/// Tells the window what the cursor should do, once there is a window and whenever the wish changes.
void ApplyCursor(CursorState& cursor) {
    const std::pair wish{cursor.lockMode, cursor.visible};
    if (cursor.applied == wish || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (!window) window = SDL_GetMouseFocus();
    if (!window) return;
    const bool locked = cursor.lockMode == CursorLockMode::Locked;
    SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window, cursor.lockMode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(cursor.visible && !locked ? SDL_ENABLE : SDL_DISABLE);
    cursor.applied = wish;
}

const KeyState& KeyOf(Key key) { return Current().keys[static_cast<std::size_t>(key)]; }

Key KeyOf(MouseButton button) {
    return static_cast<Key>(static_cast<int>(Key::Mouse0) + static_cast<int>(button));
}

std::optional<float> ReadAxis(std::string_view name, bool raw) {
    State& state = Current();
    const bool locked = state.cursor.lockMode == CursorLockMode::Locked;
    if (name == "Horizontal") return raw ? state.horizontal.raw : state.horizontal.value;
    if (name == "Vertical") return raw ? state.vertical.raw : state.vertical.value;
    if (name == "Mouse X") return locked ? state.mouseDelta.x * MouseAxisScale : 0.f;
    if (name == "Mouse Y") return locked ? state.mouseDelta.y * MouseAxisScale : 0.f;
    if (name == "Mouse ScrollWheel") return state.scroll.y * WheelAxisScale;
    return std::nullopt;
}

float AxisOrLogged(std::string_view name, bool raw) {
    if (auto value = ReadAxis(name, raw)) return *value;
    if (Current().unknownAxes.emplace(name).second) Log::Error("there is no input axis '{}'", name);
    return 0;
}
}  // namespace

void Input::Post(const InputEvent& event) { Current().arrived.push_back(event); }

void Input::BeginFrame() {
    State& state = Current();
    ForgetLastFrame(state);
    std::vector<InputEvent> events = std::move(state.deferred);
    state.deferred.clear();
    events.insert(events.end(), state.arrived.begin(), state.arrived.end());
    state.arrived.clear();
    FrameEvents frame(state);
    for (const InputEvent& event : events) frame.Apply(event);
    SettleTouches(state);
    Ease(state, state.horizontal, Time::UnscaledDeltaTime());
    Ease(state, state.vertical, Time::UnscaledDeltaTime());
    ApplyCursor(state.cursor);
}

bool Input::GetKey(Key key) { return KeyOf(key).held; }
bool Input::GetKeyDown(Key key) { return KeyOf(key).down; }
bool Input::GetKeyUp(Key key) { return KeyOf(key).up; }

bool Input::AnyKey() {
    const auto& keys = Current().keys;
    return std::any_of(keys.begin(), keys.end(), [](const KeyState& key) { return key.held; });
}

bool Input::AnyKeyDown() {
    const auto& keys = Current().keys;
    return std::any_of(keys.begin(), keys.end(), [](const KeyState& key) { return key.down; });
}

bool Input::GetMouseButton(MouseButton button) { return GetKey(KeyOf(button)); }
bool Input::GetMouseButtonDown(MouseButton button) { return GetKeyDown(KeyOf(button)); }
bool Input::GetMouseButtonUp(MouseButton button) { return GetKeyUp(KeyOf(button)); }
Vector2 Input::MousePosition() { return Current().mousePosition; }
Vector2 Input::MouseScrollDelta() { return Current().scroll; }
float Input::GetAxis(std::string_view name) { return AxisOrLogged(name, false); }
float Input::GetAxisRaw(std::string_view name) { return AxisOrLogged(name, true); }
const std::vector<Touch>& Input::Touches() { return Current().touches; }
int Input::TouchCount() { return static_cast<int>(Current().touches.size()); }

CursorLockMode Input::GetCursorLockMode() { return Current().cursor.lockMode; }

void Input::SetCursorLockMode(CursorLockMode mode) {
    Current().cursor.lockMode = mode;
    ApplyCursor(Current().cursor);
}

bool Input::CursorVisible() { return Current().cursor.visible; }

void Input::SetCursorVisible(bool visible) {
    Current().cursor.visible = visible;
    ApplyCursor(Current().cursor);
}
