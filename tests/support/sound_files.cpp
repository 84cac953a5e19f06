/*
 * Makes test tones as samples or as a whole WAV file in memory, and measures sound by level, peak
 * and loop seam. The measures work on plain 16-bit samples, and silent or very short input gets a
 * fixed answer instead of a division by zero or a logarithm of zero.
 */
#include "support/sound_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

std::vector<std::int16_t> Tone(float seconds, float frequency, double amplitude, int rate) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(
            32767 * amplitude * std::sin(2 * 3.14159265358979 * frequency * static_cast<double>(i) / rate)));
    return samples;
}

std::string ToneWav(float seconds, float frequency, int rate) {
    const std::vector<std::int16_t> samples = Tone(seconds, frequency, 12000.0 / 32767, rate);
    const auto count = static_cast<std::uint32_t>(samples.size());
    // The header takes 44 bytes and each sample two. One second at 22050 gives 44100 bytes of
    // data, 44144 in all, and 44136 in the RIFF size, which leaves out its own first eight bytes.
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
    std::memcpy(&data[44], samples.data(), count * 2);
    return data;
}

double Level(const std::vector<std::int16_t>& stereo, int channel) {
    double sum = 0;
    std::size_t count = 0;
    // Starts at the channel's own sample and steps over the other channel's.
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2, ++count)
        sum += static_cast<double>(stereo[i]) * stereo[i];
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

double PeakDecibels(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    // Widened to int first, since 32768, the size of the lowest sample, does not fit in 16 bits.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // A peak of 1 is about -90 dB, so -120 for silence stays below every real peak.
    return peak ? 20 * std::log10(peak / 32768.0) : -120;
}

namespace {
// Takes a copy because nth_element reorders it. Of 200 values it picks index 198, the second
// largest; up to 100 values give the largest. The floor keeps the callers' divisions finite when
// all are zero.
double Usual(std::vector<double> values) {
    auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() * 99 / 100);
    std::nth_element(values.begin(), at, values.end());
    return std::max(*at, 1e-9);
}
}  // namespace

LoopSeam MeasureSeam(const std::vector<std::int16_t>& mono) {
    const std::size_t n = mono.size();
    if (n < 3) return {0, 0};
    // Steps and bends all the way round, the seam included: steps[i] leads from sample i to the next.
    std::vector<double> steps(n), bends(n);
    for (std::size_t i = 0; i < n; ++i) steps[i] = static_cast<double>(mono[(i + 1) % n]) - mono[i];
    // Needs the signed steps, so it runs before they are made absolute: a step of 3 followed by -3
    // is a bend of 6, not 0.
    for (std::size_t i = 0; i < n; ++i) bends[i] = std::abs(steps[i] - steps[(i + n - 1) % n]);
    const double seamStep = std::abs(steps[n - 1]);
    // The seam step has a bend at either end, and the sharper one counts.
    const double seamBend = std::max(bends[0], bends[n - 1]);
    for (double& step : steps) step = std::abs(step);
    return {seamStep / Usual(steps), seamBend / Usual(bends)};
}
