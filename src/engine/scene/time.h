#pragma once

#include <cstdint>

/// The clocks of the game. Game time follows the time scale; real time is the frames' own time.
class Time {
public:
    /// Seconds of game time since start.
    static double GameTime();
    /// Game seconds the current frame covers.
    static float DeltaTime();
    /// Real seconds the current frame covers, whatever the time scale.
    static float UnscaledDeltaTime();
    /// Real seconds since start.
    static double RealTime();
    static float TimeScale();
    /// Negative scales count as 0.
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    /// The physics step's length in game seconds.
    static float FixedDeltaTime();
    static int TargetFrameRate();
    /// How many frames a second the loop aims for; 0 or less runs as fast as it can.
    static void SetTargetFrameRate(int framesPerSecond);

    /// Begins a frame of this many real seconds; called by the runtime only.
    static void AdvanceFrame(float realSeconds);
    /// Longest real time one frame may advance the game, so that a stall does not jump the world.
    static constexpr float MaxFrameSeconds = 0.1f;

private:
    struct State {
        double gameTime = 0;
        double realTime = 0;
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float timeScale = 1;
        std::uint64_t frameCount = 0;
        int targetFrameRate = 60;
    };
    static State& Current();
};
