#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

/// A sound read from an Ogg Vorbis or WAV file: 16-bit samples, mono or interleaved stereo.
class AudioClip : public Asset {
public:
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);
    ~AudioClip() override;

    /// Reads .ogg and .wav files; throws ContentError naming the file when it cannot.
    static std::shared_ptr<AudioClip> Read(const std::filesystem::path& file, const std::string& shownName);

    float Length() const;
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    int Channels() const { return _channels; }
    /// The sound device's buffer, made on first use; 0 without a device.
    unsigned Buffer() const;

private:
    std::vector<std::int16_t> _samples;
    int _channels;
    int _sampleRate;
    mutable unsigned _buffer = 0;
};
