#pragma once

#include <string>

#include "support/sound_files.h"
#include "support/test_game.h"

/// Test sounds, mixer groups, presets and a scene's sound player on a ring of `RingSize` sources.
namespace SoundContent {
inline constexpr int RingSize = 2;

inline TestGame::Files Files() {
    return {
        {"sounds/tone.wav", ToneWav(0.5f)},
        {"sounds/long.wav", ToneWav(2)},
        {"sounds/a.wav", ToneWav(0.1f, 300)},
        {"sounds/b.wav", ToneWav(0.1f, 400)},
        {"sounds/c.wav", ToneWav(0.1f, 500)},
        {"audio/master.yaml", "AudioMixerGroup: {volumeParameter: MasterVolume}\n"},
        {"audio/effects.yaml", "AudioMixerGroup: {parent: audio/master.yaml}\n"},
        {"audio/voices.yaml", "AudioMixerGroup: {parent: audio/master.yaml}\n"},
        {"templates/source.yaml", "name: Source\ncomponents: {AudioSource: {}}\n"},
        {"sounds/tone.yaml", "SoundPresetDefault: {clip: sounds/tone.wav}\n"},
        {"sounds/abc.yaml",
         "SoundPresetRandom: {clips: [sounds/a.wav, sounds/b.wav, sounds/c.wav], "
         "dontRepeatBeforeUsingAllClips: true}\n"},
    };
}

/// The player, with its pool on the same object.
inline const std::string Player = R"(
- name: Sounds
  components:
    AudioSourcesQueuePool: {instancePrefab: templates/source.yaml, poolParent: Sounds, poolSize: 2}
    SoundsPlayer: {sourcesQueuePool: Sounds, defaultGroup: audio/effects.yaml}
)";
}  // namespace SoundContent
