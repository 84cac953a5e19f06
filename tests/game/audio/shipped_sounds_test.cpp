// The sound files the game ships, read as the game reads them: none comes near full scale, so that
// sounds playing together have room, and every loop meets itself without a click.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "support/sound_files.h"

namespace {
constexpr double PeakLimit = -2;   // dBFS: the sound scripts keep 3 dB of headroom
constexpr double SeamLimit = 1.5;  // times the usual step and bend

std::vector<std::int16_t> Channel(const AudioClip& clip, int channel) {
    std::vector<std::int16_t> samples;
    for (std::size_t i = static_cast<std::size_t>(channel); i < clip.Samples().size();
         i += static_cast<std::size_t>(clip.Channels()))
        samples.push_back(clip.Samples()[i]);
    return samples;
}

bool IsLoop(const std::filesystem::path& file) { return file.stem().string().ends_with("_loop"); }
}  // namespace

TEST(ShippedSounds, NoneComesNearFullScaleAndEveryLoopMeetsItselfWithoutAClick) {
    const std::filesystem::path folder = STILLWATER_ASSETS_DIR "/sounds";
    int files = 0, loops = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".wav" && file.extension() != ".ogg") continue;
        const std::string name = std::filesystem::relative(file, folder).string();
        const auto clip = AudioClip::Read(file, name);
        ++files;
        EXPECT_LT(PeakDecibels(clip->Samples()), PeakLimit) << name;
        if (!IsLoop(file)) continue;
        ++loops;
        for (int c = 0; c < clip->Channels(); ++c) {
            const LoopSeam seam = MeasureSeam(Channel(*clip, c));
            EXPECT_LE(seam.jump, SeamLimit) << name << " jumps where it loops";
            EXPECT_LE(seam.bend, SeamLimit) << name << " bends where it loops";
        }
    }
    EXPECT_GT(files, 20);
    EXPECT_GE(loops, 3) << "the waves, the wind and the tune at least";
}

TEST(ShippedSounds, TheMeasuresFindAClippedToneAndASeamThatJumpsOrBends) {
    // Half a second is 11025 samples: 220 whole cycles of 440 Hz meet; a quarter cycle more ends on a
    // crest and jumps back to zero; half a cycle more comes back to zero, but falling into a rise.
    struct Case {
        float frequency;
        bool jumps, bends;
    };
    for (auto [frequency, jumps, bends] :
         {Case{440, false, false}, {440.5f, true, true}, {441, false, true}}) {
        const LoopSeam seam = MeasureSeam(Tone(0.5f, frequency));
        EXPECT_EQ(seam.jump > SeamLimit, jumps) << frequency << " Hz: " << seam.jump;
        EXPECT_EQ(seam.bend > SeamLimit, bends) << frequency << " Hz: " << seam.bend;
    }
    EXPECT_LT(PeakDecibels(Tone(0.5f, 440, 0.7)), PeakLimit);
    EXPECT_GT(PeakDecibels(Tone(0.5f, 440, 0.85)), PeakLimit);
}
