#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// Plays a clip from its object's place, heard from the listener: a flat sound is heard in the middle at
/// its own level, a positioned one from its side and fainter with distance, and a blend lies in between.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  ///< 0 flat, 1 fully positioned.
    bool loop = false;
    bool playOnCreate = false;
    float minDistance = 1;   ///< Metres within which a positioned sound is at full level.
    float maxDistance = 50;  ///< Metres beyond which it no longer fades.

    static void Describe(Type<AudioSource>& type);
    ~AudioSource() override;

    void Play();
    /// Plays after this many seconds of game time; 0 plays at once.
    void PlayDelayed(float seconds);
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip.
    float PlaybackTime() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Apply();
    float Attenuation(float distance) const;
    void Start();

    unsigned _source = 0;
    bool _playing = false;
    double _startAt = -1;   // game time of a delayed start, or -1
    double _startedAt = 0;  // real time when it began, for the silent device
};

/// Where the player hears from: positioned sounds are heard relative to it. The last one enabled
/// hears; without one the player hears from the origin, looking forward.
class AudioListener : public Component {
public:
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};
