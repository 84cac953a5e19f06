#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Samples of a steady tone; `amplitude` 1 is full scale.
std::vector<std::int16_t> Tone(float seconds, float frequency = 440, double amplitude = 12000.0 / 32767,
                               int rate = 22050);

/// The bytes of a 16-bit mono WAV file holding a steady tone.
std::string ToneWav(float seconds, float frequency = 440, int rate = 22050);

/// The root-mean-square level of one channel (0 left, 1 right) of interleaved stereo samples.
double Level(const std::vector<std::int16_t>& stereo, int channel);

/// The largest sample, in decibels of full scale.
double PeakDecibels(const std::vector<std::int16_t>& samples);

/// How a loop's end leads into its start, each as a multiple of the largest one in a hundred elsewhere
/// in it: the step from the last sample to the first, and the change of slope across that step. A click
/// stands out as several times the usual.
struct LoopSeam {
    double jump;
    double bend;
};
LoopSeam MeasureSeam(const std::vector<std::int16_t>& mono);
