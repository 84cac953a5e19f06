/*
 * Turns a request for a sound into a configured audio source drawn from the queue pool. The forms
 * that take a preset or a position sound end in the four-argument PlaySound, which overwrites
 * volume, pitch, blend, group, clip, place and parent; the clip forms touch only clip and place.
 * Both routes get their source from NextSource. TryPlaySound reaches the player through the static
 * reference that OnCreate sets.
 */
#include "game/audio/sounds_player.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/audio/sound_emitters.h"
#include "game/audio/sound_presets.h"

Static<Ref<SoundsPlayer>> SoundsPlayer::_instance;

void SoundsPlayer::Describe(Type<SoundsPlayer>& type) {
    type.Required("sourcesQueuePool", &SoundsPlayer::sourcesQueuePool)
        .Field("defaultGroup", &SoundsPlayer::defaultGroup);
}

SoundsPlayer* SoundsPlayer::Instance() { return _instance->Get(); }

// A player created later replaces the earlier one here, so Instance and TryPlaySound then use the
// newer one.
void SoundsPlayer::OnCreate() { *_instance = this; }

AudioSource* SoundsPlayer::PlaySound(SoundPresetBase* soundPreset, Vector3 position, Transform* parent,
                                     float delay) {
    // Checked before NextSource is called, so a request without a preset neither moves the ring on
    // nor cuts off a sound still playing.
    if (!soundPreset) {
        Log::Warning("PlaySound called with no soundPreset selected!");
        return nullptr;
    }
    AudioSource* source = NextSource();
    if (!source) return nullptr;
    const SoundPresetSettings& settings = soundPreset->GetSettings();
    source->volume = settings.GetVolume();
    source->pitch = settings.GetPitch();
    source->spatialBlend = settings.GetSpatialBlend();
    // The source still carries the group of its previous use, so the group is written even when
    // the preset names none.
    source->outputAudioMixerGroup = settings.GetMixerGroup() ? settings.GetMixerGroup() : defaultGroup;
    source->clip = soundPreset->GetClip();
    Transform& place = source->GetTransform();
    place.SetPosition(position);
    // A parent on its way out would take the source with it at the frame's end.
    place.SetParent(parent && !parent->Object().IsBeingDestroyed() ? parent : nullptr);
    source->PlayDelayed(delay);
    return source;
}

AudioSource* SoundsPlayer::PlaySound(SoundPresetBase* soundPreset) {
    return PlaySound(soundPreset, Vector3(0), nullptr, 0);
}

void SoundsPlayer::PlaySound(PositionSound* positionSound) {
    if (!positionSound) {
        Log::Warning("PlaySound called with no positionSound selected!");
        return;
    }
    // A position sound without a preset is caught by the null check in the preset form, which logs
    // and plays nothing.
    PlaySound(positionSound->GetPreset().get(), positionSound->GetPlayPosition(),
              positionSound->GetPlayPositionTransform(), 0);
}

void SoundsPlayer::PlaySound(const std::shared_ptr<AudioClip>& clip, Vector3 position) {
    AudioSource* source = NextSource();
    if (!source) return;
    // Volume and pitch carry over: if a preset last set this source to volume 0.3, the clip plays
    // at 0.3 too.
    source->clip = clip;
    source->GetTransform().SetPosition(position);
    source->Play();
}

void SoundsPlayer::PlaySound(const std::shared_ptr<AudioClip>& clip) { PlaySound(clip, Vector3(0)); }

AudioSource* SoundsPlayer::TryPlaySound(SoundPresetBase* soundPreset, Vector3 position, Transform* parent,
                                        float delay) {
    SoundsPlayer* player = Instance();
    return player ? player->PlaySound(soundPreset, position, parent, delay) : nullptr;
}

// A source someone destroyed is passed over; one whose parent went stays usable, since it leaves
// that parent first.
AudioSource* SoundsPlayer::NextSource() {
    AudioSourcesQueuePool* pool = sourcesQueuePool.Get();
    if (!pool) return nullptr;
    // One try per copy bounds the search, so a ring whose copies are all destroyed ends in null
    // and not in an endless loop. With three copies and the first destroyed, the second try
    // returns the second copy.
    for (std::size_t tries = pool->GetAllPoolObjects().size(); tries > 0; --tries) {
        AudioSource* source = pool->GetNextObject();
        if (source && !source->IsBeingDestroyed()) {
            source->Object().SetOutlivesParent(true);
            return source;
        }
    }
    return nullptr;
}
