#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/audio/sound_pools.h"

class SoundPresetBase;
class PositionSound;

/// Plays the scene's one-shot sounds on a ring of pooled audio sources: each sound takes the next
/// source in turn and cuts whatever that source still played.
class SoundsPlayer : public Component {
public:
    Ref<AudioSourcesQueuePool> sourcesQueuePool;
    std::shared_ptr<AudioMixerGroup> defaultGroup;  ///< For presets that name no group of their own.

    static void Describe(Type<SoundsPlayer>& type);
    /// The last sound player created, or null.
    static SoundsPlayer* Instance();

    /// Sets the next source up from the preset, places it (under the parent, when there is one) and
    /// plays it after the delay in seconds. Null when the preset is absent or the ring is still empty.
    AudioSource* PlaySound(SoundPresetBase* soundPreset, Vector3 position, Transform* parent, float delay);
    /// At the origin, unattached, at once.
    AudioSource* PlaySound(SoundPresetBase* soundPreset);
    /// The sound's preset at its play position, under its play transform, at once.
    void PlaySound(PositionSound* positionSound);
    /// Sets only the clip and the place of the next source: everything else stays as it was last set.
    void PlaySound(const std::shared_ptr<AudioClip>& clip, Vector3 position);
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
    /// The instance's PlaySound, or null when there is no sound player.
    static AudioSource* TryPlaySound(SoundPresetBase* soundPreset, Vector3 position, Transform* parent,
                                     float delay);

private:
    void OnCreate() override;
    AudioSource* NextSource();

    static Static<Ref<SoundsPlayer>> _instance;
};
