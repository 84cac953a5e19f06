/*
 * Starts sounds from objects in the scene: single placed sounds, background music and repeated
 * sounds with random pauses. The repeating kinds share one coroutine loop and differ in how they
 * play once and which pause range they give. Some play through the shared sound player and do
 * nothing while there is none; the music and one looper drive an audio source on their own object.
 */
#include "game/audio/sound_emitters.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/audio/sounds_player.h"
#include "game/core/static_functions.h"

namespace {
// The music and the looper play on an audio source of their own object.
AudioSource* OwnAudioSource(const Component& owner) {
    auto* source = owner.Object().GetComponent<AudioSource>();
    if (!source) Log::Error("{} needs an AudioSource on its object", owner.Describe());
    return source;
}
}  // namespace

void PositionSound::Describe(Type<PositionSound>& type) {
    type.Field("soundPreset", &PositionSound::soundPreset)
        .Field("connectSoundToTransform", &PositionSound::connectSoundToTransform)
        .Field("soundPositionTransform", &PositionSound::soundPositionTransform)
        .Operation("TryPlay", &PositionSound::TryPlay);
}

Vector3 PositionSound::GetPlayPosition() const {
    const Transform* place = soundPositionTransform.Get();
    return (place ? *place : GetTransform()).Position();
}

Transform* PositionSound::GetPlayPositionTransform() const {
    // Null leaves the sound unattached, even when a separate play transform is set.
    if (!connectSoundToTransform) return nullptr;
    Transform* place = soundPositionTransform.Get();
    return place ? place : &GetTransform();
}

void PositionSound::TryPlay() {
    if (SoundsPlayer* player = SoundsPlayer::Instance()) player->PlaySound(this);
}

void BGMusic::Describe(Type<BGMusic>& type) { type.Operation("ChangeBGMusic", &BGMusic::ChangeBGMusic); }

// Looks the source up early, so a missing one is logged at the first frame and not only at the
// first change of music.
void BGMusic::OnFirstFrame() { Source(); }

// Taken before the first frame, or at the first change of music if that comes earlier.
AudioSource* BGMusic::Source() {
    // A failed lookup is not remembered, so it is tried and logged again at the next call.
    if (!_source) _source = OwnAudioSource(*this);
    return _source.Get();
}

void BGMusic::ChangeBGMusic(std::shared_ptr<AudioClip> clip) {
    AudioSource* source = Source();
    if (!source) return;
    source->clip = std::move(clip);
    source->Play();
}

void RepeatingSound::Describe(Type<RepeatingSound>& type) {
    type.Operation("StartLoop", &RepeatingSound::StartLoop).Operation("StopLoop", &RepeatingSound::StopLoop);
}

void RepeatingSound::StartLoop() {
    // Ends the old loop before its handle is overwritten; otherwise both would run and the old one
    // could no longer be stopped.
    StopLoop();
    _loopCoroutine = StartRoutine(Loop());
}

void RepeatingSound::StopLoop() {
    if (_loopCoroutine) StopRoutine(_loopCoroutine);
    // An empty handle marks that no loop runs, so stopping twice does no harm.
    _loopCoroutine = {};
}

Routine RepeatingSound::Loop() {
    while (true) {
        PlayOnce();
        // The pause counts from the start of the sound, as PlayOnce does not wait for its end: a 3
        // second clip with a 2 second pause is started again before it finishes. The range is read
        // anew each round, so a change counts from the next pause.
        co_await Seconds(StaticFunctions::GetRandomValue(PauseRange()));
    }
}

void SoundRepeater::Describe(Type<SoundRepeater>& type) {
    type.Inherit<RepeatingSound>()
        .Field("soundPreset", &SoundRepeater::soundPreset)
        .Field("inBetweenRepeatsDelayRange", &SoundRepeater::inBetweenRepeatsDelayRange)
        .Field("playOnStart", &SoundRepeater::playOnStart);
}

void SoundRepeater::OnFirstFrame() {
    if (playOnStart) StartLoop();
}

// Without a sound player the repeaters play nothing and try again after the pause.
void SoundRepeater::PlayOnce() {
    if (SoundsPlayer* player = SoundsPlayer::Instance())
        player->PlaySound(soundPreset.get(), GetTransform().Position(), nullptr, 0);
}

void SourceLooper::Describe(Type<SourceLooper>& type) {
    type.Inherit<RepeatingSound>()
        .Field("clipToLoop", &SourceLooper::clipToLoop)
        .Field("inbetweenRepeatsDelayRange", &SourceLooper::inbetweenRepeatsDelayRange)
        .Field("pitchRange", &SourceLooper::pitchRange);
}

void SourceLooper::OnFirstFrame() {
    _controlledSource = OwnAudioSource(*this);
    if (!_controlledSource) return;
    // The source must not loop by itself, or the clip would fill the pauses.
    _controlledSource->loop = false;
    _controlledSource->clip = clipToLoop;
}

// A loop started before the first frame has no source yet, and plays nothing until it has.
void SourceLooper::PlayOnce() {
    if (AudioSource* source = _controlledSource.Get()) {
        // The offset is added to 1 and not to the last pitch, so it never builds up: a range of
        // -0.1 to 0.2 gives 0.9 to 1.2.
        source->pitch = 1 + StaticFunctions::GetRandomValue(pitchRange);
        source->Play();
    }
}

void SourceLooper1::Describe(Type<SourceLooper1>& type) {
    type.Inherit<RepeatingSound>()
        .Required("soundPreset", &SourceLooper1::soundPreset)
        .Field("inbetweenRepeatsDelayRange", &SourceLooper1::inbetweenRepeatsDelayRange)
        .Required("soundPosition", &SourceLooper1::soundPosition);
}

void SourceLooper1::OnFirstFrame() { StartLoop(); }

void SourceLooper1::PlayOnce() {
    SoundsPlayer* player = SoundsPlayer::Instance();
    // The clip is drawn only when it can be played, so a skipped round does not use up one of the
    // preset's clips.
    if (player && soundPosition) player->PlaySound(soundPreset->GetClip(), soundPosition->Position());
}
