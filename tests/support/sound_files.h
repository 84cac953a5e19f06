#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The bytes of a 16-bit mono WAV file holding a steady tone.
std::string ToneWav(float seconds, float frequency = 440, int rate = 22050);

/// The root-mean-square level of one channel (0 left, 1 right) of interleaved stereo samples.
double Level(const std::vector<std::int16_t>& stereo, int channel);
