#include "engine/scene/time.h"

#include <algorithm>

#include "engine/base/process_state.h"
#include "engine/scene/routine.h"

Time::State& Time::Current() {
    static Static<State> state;
    return *state;
}

double Time::GameTime() { return Current().gameTime; }
float Time::DeltaTime() { return Current().deltaTime; }
float Time::UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
double Time::RealTime() { return Current().realTime; }
float Time::TimeScale() { return Current().timeScale; }
void Time::SetTimeScale(float scale) { Current().timeScale = std::max(scale, 0.f); }
std::uint64_t Time::FrameCount() { return Current().frameCount; }
float Time::FixedDeltaTime() { return 1.f / 60.f; }
int Time::TargetFrameRate() { return Current().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = framesPerSecond; }

void Time::AdvanceFrame(float realSeconds) {
    auto& state = Current();
    const float seconds = std::clamp(realSeconds, 0.f, MaxFrameSeconds);
    state.unscaledDeltaTime = seconds;
    state.deltaTime = seconds * state.timeScale;
    state.realTime += seconds;
    state.gameTime += state.deltaTime;
    ++state.frameCount;
}

std::uint64_t RoutineClock::Frame() { return Time::FrameCount(); }
double RoutineClock::GameTime() { return Time::GameTime(); }
double RoutineClock::RealTime() { return Time::RealTime(); }
