#pragma once

#include <cstdint>
#include <vector>

/// The sound device: a real one, one that mixes into memory for tests, or none, in which case sources
/// still play and end on time but nothing sounds.
class AudioDevice {
public:
    enum class Kind { None, Speakers, Memory };

    /// Opens the device; speakers that cannot be opened leave the game silent with a warning.
    static void Open(Kind kind);
    static void Close();
    static bool IsOpen();
    /// Samples per second of the memory device.
    static constexpr int MemoryRate = 44100;
    /// Mixes the next frames into memory: interleaved stereo, two samples per frame.
    static std::vector<std::int16_t> RenderToMemory(int frames);
};
