#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/audio/sound_presets.h"

/// A one-shot sound placed in the scene, at its own place or another's, optionally following it.
class PositionSound : public Component {
public:
    std::shared_ptr<SoundPresetBase> soundPreset;
    bool connectSoundToTransform = false;   ///< The sound follows its play transform while it lasts.
    Ref<Transform> soundPositionTransform;  ///< Where it plays, instead of here.

    static void Describe(Type<PositionSound>& type);

    const std::shared_ptr<SoundPresetBase>& GetPreset() const { return soundPreset; }
    Vector3 GetPlayPosition() const;
    /// What the sound is attached to; none when it is not connected.
    Transform* GetPlayPositionTransform() const;
    void TryPlay();
};

/// Background music on its object's own audio source.
class BGMusic : public Component {
public:
    static void Describe(Type<BGMusic>& type);
    /// Plays the clip from its start, also when it is the one playing.
    void ChangeBGMusic(std::shared_ptr<AudioClip> clip);

private:
    void OnFirstFrame() override;
    AudioSource* Source();

    Ref<AudioSource> _source;
};

/// A sound played again and again with a random pause between, from StartLoop until StopLoop or until its
/// object is deactivated.
class RepeatingSound : public Component {
public:
    static void Describe(Type<RepeatingSound>& type);
    /// Stops the running loop, if any, and starts anew with a sound at once.
    void StartLoop();
    void StopLoop();

protected:
    virtual void PlayOnce() = 0;
    /// Shortest (x) and longest (y) pause, in seconds of game time.
    virtual Vector2 PauseRange() const = 0;

private:
    Routine Loop();

    RoutineHandle _loopCoroutine;
};

/// Plays a preset where it stands, again and again.
class SoundRepeater : public RepeatingSound {
public:
    std::shared_ptr<SoundPresetBase> soundPreset;
    Vector2 inBetweenRepeatsDelayRange{0, 0};
    bool playOnStart = false;

    static void Describe(Type<SoundRepeater>& type);

private:
    void OnFirstFrame() override;
    void PlayOnce() override;
    Vector2 PauseRange() const override { return inBetweenRepeatsDelayRange; }
};

/// Replays one clip on its object's own audio source, each time at a slightly different pitch.
class SourceLooper : public RepeatingSound {
public:
    std::shared_ptr<AudioClip> clipToLoop;
    Vector2 inbetweenRepeatsDelayRange{0, 0};
    Vector2 pitchRange{0, 0};  ///< Bounds of the offset from pitch 1.

    static void Describe(Type<SourceLooper>& type);

private:
    void OnFirstFrame() override;
    void PlayOnce() override;
    Vector2 PauseRange() const override { return inbetweenRepeatsDelayRange; }

    Ref<AudioSource> _controlledSource;
};

/// Plays a clip drawn from a random preset at a place, again and again, on the sound player's ring.
/// Only the clip is the preset's: the ring's source keeps its last level, pitch and group.
class SourceLooper1 : public RepeatingSound {
public:
    std::shared_ptr<SoundPresetRandom> soundPreset;
    Vector2 inbetweenRepeatsDelayRange{0, 0};
    Ref<Transform> soundPosition;

    static void Describe(Type<SourceLooper1>& type);

private:
    void OnFirstFrame() override;
    void PlayOnce() override;
    Vector2 PauseRange() const override { return inbetweenRepeatsDelayRange; }
};
