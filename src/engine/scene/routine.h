#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frames, GameSeconds, RealSeconds, Condition };
    Kind kind = Kind::Frames;
    std::uint64_t untilFrame = 0;  // the first frame in which it may resume
    double untilTime = 0;
    std::function<bool()> condition;
};

/// A behaviour that reads from top to bottom across frames: a coroutine owned by a component.
/// It ends when its object is deactivated or its component destroyed, not when the component is disabled.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Hands the coroutine over to its new owner.
    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = nullptr;
    }
    Handle _handle;
};

/// Identifies a started routine, to stop it later.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace RoutineClock {
/// The frame and clocks that waits measure against; the runtime keeps them.
std::uint64_t Frame();
double GameTime();
double RealTime();
}  // namespace RoutineClock

/// Base of the things a routine can wait for: each resumes in a later frame at the earliest.
template <typename Self>
struct RoutineAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        auto& wait = handle.promise().wait;
        wait = {};
        wait.untilFrame = RoutineClock::Frame() + 1;
        static_cast<Self*>(this)->Describe(wait);
    }
    void await_resume() const noexcept {}
};

/// Waits this many seconds of game time, which stops while the time scale is 0.
struct Seconds : RoutineAwaiter<Seconds> {
    explicit Seconds(double seconds) : seconds(seconds) {}
    void Describe(RoutineWait& wait) const {
        wait.kind = RoutineWait::Kind::GameSeconds;
        wait.untilTime = RoutineClock::GameTime() + seconds;
    }
    double seconds;
};

/// Waits this many seconds of real time, which runs on through pause.
struct RealSeconds : RoutineAwaiter<RealSeconds> {
    explicit RealSeconds(double seconds) : seconds(seconds) {}
    void Describe(RoutineWait& wait) const {
        wait.kind = RoutineWait::Kind::RealSeconds;
        wait.untilTime = RoutineClock::RealTime() + seconds;
    }
    double seconds;
};

/// Waits for the next frame, or for several.
struct NextFrame : RoutineAwaiter<NextFrame> {
    explicit NextFrame(int frames = 1) : frames(frames < 1 ? 1 : frames) {}
    void Describe(RoutineWait& wait) const { wait.untilFrame = RoutineClock::Frame() + frames; }
    int frames;
};

/// Waits until the condition holds; goes straight on when it holds already.
///
/// The condition captures by reference (the routine's locals outlive its waits). g++ 12 destroys the
/// temporaries of a co_await expression twice when a waiting routine is dropped, so a condition that
/// owned a copy, such as a shared pointer, would be freed twice; this is refused at compile time.
template <typename Condition>
struct Until {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "a routine's condition must capture by reference, never own a copy");
    explicit Until(Condition condition) : condition(condition) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle handle) const {
        auto& wait = handle.promise().wait;
        wait = {};
        wait.kind = RoutineWait::Kind::Condition;
        wait.untilFrame = RoutineClock::Frame() + 1;
        wait.condition = condition;
    }
    void await_resume() const noexcept {}
    Condition condition;
};
