#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/maths.h"
#include "engine/scene/asset.h"
#include "engine/scene/type.h"

/// How a sound plays: its mixer group, level, spatial blend and pitch, with an optional random offset.
struct SoundPresetSettings {
    std::shared_ptr<AudioMixerGroup> mixerGroup;  ///< None plays through the sound player's default.
    float volume = 1;
    float spatialBlend = 0;  ///< 0 flat, 1 fully positioned.
    float pitch = 1;
    bool randomizePitch = false;
    Vector2 randomizePitchBounds{0, 0};  ///< The offset's lower (x) and upper (y) bound.

    SoundPresetSettings() = default;
    SoundPresetSettings(float volume, float spatialBlend, float pitch);

    static void Describe(Type<SoundPresetSettings>& type);

    const std::shared_ptr<AudioMixerGroup>& GetMixerGroup() const { return mixerGroup; }
    float GetVolume() const { return volume; }
    float GetSpatialBlend() const { return spatialBlend; }
    /// The base pitch, plus a fresh random offset at each call when randomized.
    float GetPitch() const;
};

/// A sound the game can play: how it plays, and a clip to play.
class SoundPresetBase : public Asset {
public:
    SoundPresetSettings soundPresetSettings;

    static void Describe(Type<SoundPresetBase>& type);

    /// The clip for the next play; none plays silence.
    virtual std::shared_ptr<AudioClip> GetClip() = 0;
    const SoundPresetSettings& GetSettings() const { return soundPresetSettings; }
    /// Plays through the scene's sound player, at the origin, unattached, at once.
    void TryPlay();
};

/// A sound that always plays the same clip.
class SoundPresetDefault : public SoundPresetBase {
public:
    std::shared_ptr<AudioClip> clip;

    static void Describe(Type<SoundPresetDefault>& type);
    std::shared_ptr<AudioClip> GetClip() override { return clip; }
};

/// A sound that draws one of its clips at each play, optionally without repeats. The drawing state is
/// the asset's, so everyone who plays it shares it.
class SoundPresetRandom : public SoundPresetBase {
public:
    std::vector<std::shared_ptr<AudioClip>> clips;
    bool dontRepeatTwice = false;
    /// Every clip once before any repeats; wins over dontRepeatTwice.
    bool dontRepeatBeforeUsingAllClips = false;

    static void Describe(Type<SoundPresetRandom>& type);
    std::shared_ptr<AudioClip> GetClip() override;

private:
    std::shared_ptr<AudioClip> DrawUnused();
    std::shared_ptr<AudioClip> DrawOtherThanLast();

    std::vector<std::shared_ptr<AudioClip>> _usedClips;
    std::shared_ptr<AudioClip> _lastUsedClip;
};

/// The older form of a sound: a clip and its settings. Nothing plays it.
class [[deprecated("Use SoundPresetBase and it's inheritors instead!")]] SoundPreset : public Asset {
public:
    std::shared_ptr<AudioClip> clip;
    SoundPresetSettings soundPresetSettings;

    static void Describe(Type<SoundPreset> & type);
    const std::shared_ptr<AudioClip>& GetClip() const { return clip; }
    const SoundPresetSettings& GetSettings() const { return soundPresetSettings; }
};
