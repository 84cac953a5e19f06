#include "support/sound_files.h"

#include <cmath>
#include <cstring>

std::string ToneWav(float seconds, float frequency, int rate) {
    const auto count = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::string data(44 + count * 2, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&data[at], &v, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&data[at], &v, 2); };
    std::memcpy(&data[0], "RIFF", 4);
    put32(4, 36 + count * 2);
    std::memcpy(&data[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, static_cast<std::uint32_t>(rate));
    put32(28, static_cast<std::uint32_t>(rate) * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&data[36], "data", 4);
    put32(40, count * 2);
    for (std::uint32_t i = 0; i < count; ++i)
        put16(44 + i * 2, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                              12000 * std::sin(2 * 3.14159265 * frequency * i / static_cast<double>(rate)))));
    return data;
}

double Level(const std::vector<std::int16_t>& stereo, int channel) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2, ++count)
        sum += static_cast<double>(stereo[i]) * stereo[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}
