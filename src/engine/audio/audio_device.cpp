/*
 * Holds the process's one OpenAL device and context, which Open fills and Close empties. Failing
 * to get sound is not an error: Open logs a warning and leaves no context, and IsOpen, which tests
 * just the context, tells the rest of the audio code to do without. The memory kind uses a
 * loopback device that advances only when RenderToMemory asks for frames.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/process_state.h"

namespace {
struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool memory = false;
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

Static<State>& Device() {
    static Static<State> state;
    return state;
}

// Probing for speakers on a machine that has none fills standard error with the sound libraries' own
// complaints; look for a sound server or card first.
bool MayHaveSpeakers() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("PULSE_SERVER") || std::filesystem::exists("/dev/snd") ||
           (runtime && std::filesystem::exists(std::filesystem::path(runtime) / "pulse/native"));
}

// Fills the attributes as a zero-terminated list of key and value pairs, which the context needs
// to match the format RenderToMemory reads. Without the loopback extension it returns null, and
// Open takes its failure path.
ALCdevice* OpenMemoryDevice(std::vector<ALCint>& attributes) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    attributes = {ALC_FORMAT_CHANNELS_SOFT,
                  ALC_STEREO_SOFT,
                  ALC_FORMAT_TYPE_SOFT,
                  ALC_SHORT_SOFT,
                  ALC_FREQUENCY,
                  AudioDevice::MemoryRate,
                  0};
    return alcLoopbackOpenDeviceSOFT(nullptr);
}
}  // namespace

void AudioDevice::Open(Kind kind) {
    Close();
    if (kind == Kind::None) return;
    // The final 0 keeps a level already set in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", 0);  // our own warning says what matters
    auto& state = *Device();
    std::vector<ALCint> attributes;
    state.memory = kind == Kind::Memory;
    if (!state.memory && !MayHaveSpeakers()) {
        Log::Warning("no sound device found: the game plays without sound");
        return;
    }
    state.device = state.memory ? OpenMemoryDevice(attributes) : alcOpenDevice(nullptr);
    if (state.device)
        state.context = alcCreateContext(state.device, attributes.empty() ? nullptr : attributes.data());
    if (!state.context || !alcMakeContextCurrent(state.context)) {
        Log::Warning("no sound device could be opened: the game plays without sound");
        // Also closes a device that opened but got no usable context.
        Close();
        return;
    }
    alDistanceModel(AL_NONE);  // sources fade with distance themselves
}

void AudioDevice::Close() {
    auto& state = *Device();
    // The order matters: a context is released before it is destroyed, and destroyed before its
    // device closes.
    alcMakeContextCurrent(nullptr);
    if (state.context) alcDestroyContext(state.context);
    if (state.device) alcCloseDevice(state.device);
    state.context = nullptr;
    state.device = nullptr;
}

bool AudioDevice::IsOpen() { return Device()->context != nullptr; }

// Without a memory device the result has the same size but is all zeros.
std::vector<std::int16_t> AudioDevice::RenderToMemory(int frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    auto& state = *Device();
    if (state.memory && state.device) alcRenderSamplesSOFT(state.device, samples.data(), frames);
    return samples;
}
