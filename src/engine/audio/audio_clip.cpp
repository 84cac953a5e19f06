/*
 * Turns a sound file into interleaved 16-bit samples and, on demand, into an OpenAL buffer. Read
 * picks a decoder by extension; each decoder either returns a complete clip with one or two
 * channels or throws ContentError. The samples stay in the clip for its whole life, so Length
 * works without a device and Buffer can upload them whenever one is open.
 */
#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <cstring>
#include <fstream>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/audio_device.h"
#include "engine/scene/node.h"

namespace {
// Assembles little-endian bytes: 44 AC 00 00 gives 0xAC44, 44100. The casts to unsigned keep bytes
// from 0x80 up from sign-extending, and the top byte is widened first so that its shift cannot
// overflow an int.
std::uint32_t ReadU32(const char* p) {
    return static_cast<std::uint8_t>(p[0]) | static_cast<std::uint8_t>(p[1]) << 8 |
           static_cast<std::uint8_t>(p[2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[3])) << 24;
}
std::uint16_t ReadU16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[0]) | static_cast<std::uint8_t>(p[1]) << 8);
}

// A RIFF file of 16-bit PCM: the only WAV form the game ships.
std::shared_ptr<AudioClip> ReadWav(const std::filesystem::path& file, const std::string& shownName) {
    std::ifstream input(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0)
        throw ContentError(shownName + ": not a WAV file");
    int channels = 0, sampleRate = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= data.size();) {
        const std::string id = data.substr(at, 4);
        const std::size_t size = ReadU32(&data[at + 4]);
        const std::size_t body = at + 8;
        // A chunk claiming more bytes than the file holds ends the walk, so a truncated file is
        // reported as damaged and never read past its end.
        if (body + size > data.size()) break;
        if (id == "fmt " && size >= 16) {
            if (ReadU16(&data[body]) != 1)
                throw ContentError(shownName + ": only plain PCM WAV files are read");
            channels = ReadU16(&data[body + 2]);
            sampleRate = static_cast<int>(ReadU32(&data[body + 4]));
            bits = ReadU16(&data[body + 14]);
        } else if (id == "data") {
            // These values are still zero if no fmt chunk came first, so a data chunk ahead of its
            // format is refused here too.
            if (bits != 16 || (channels != 1 && channels != 2) || sampleRate <= 0)
                throw ContentError(shownName + ": a WAV file must be 16-bit mono or stereo");
            std::vector<std::int16_t> samples(size / 2);
            std::memcpy(samples.data(), &data[body], samples.size() * 2);
            return std::make_shared<AudioClip>(std::move(samples), channels, sampleRate);
        }
        // Chunks are padded to even length: one of size 5 with its body at 20 puts the next header
        // at 26.
        at = body + size + (size & 1);
    }
    throw ContentError(shownName + ": a damaged WAV file");
}

std::shared_ptr<AudioClip> ReadOgg(const std::filesystem::path& file, const std::string& shownName) {
    int channels = 0, sampleRate = 0;
    short* output = nullptr;
    // The count is per channel, so 1000 stereo frames make 2000 samples. The decoder allocates the
    // output with malloc, which is why it is copied and then freed here.
    const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &sampleRate, &output);
    if (frames < 0 || !output || channels < 1 || channels > 2) {
        std::free(output);
        throw ContentError(shownName + ": a damaged or unsupported Ogg Vorbis file");
    }
    std::vector<std::int16_t> samples(output, output + static_cast<std::size_t>(frames) * channels);
    std::free(output);
    return std::make_shared<AudioClip>(std::move(samples), channels, sampleRate);
}
}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

AudioClip::~AudioClip() {
    if (_buffer && AudioDevice::IsOpen()) alDeleteBuffers(1, &_buffer);
}

std::shared_ptr<AudioClip> AudioClip::Read(const std::filesystem::path& file, const std::string& shownName) {
    return file.extension() == ".wav" ? ReadWav(file, shownName) : ReadOgg(file, shownName);
}

float AudioClip::Length() const {
    return static_cast<float>(_samples.size()) / static_cast<float>(_channels) /
           static_cast<float>(_sampleRate);
}

// Uploads once and then returns the same name. While no device is open it stays 0, so a later call
// tries again.
unsigned AudioClip::Buffer() const {
    if (_buffer || !AudioDevice::IsOpen()) return _buffer;
    alGenBuffers(1, &_buffer);
    alBufferData(_buffer, _channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _samples.data(),
                 static_cast<ALsizei>(_samples.size() * sizeof(std::int16_t)), _sampleRate);
    return _buffer;
}
