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
    if (!connectSoundToTransform) return nullptr;
    Transform* place = soundPositionTransform.Get();
    return place ? place : &GetTransform();
}

void PositionSound::TryPlay() {
    if (SoundsPlayer* player = SoundsPlayer::Instance()) player->PlaySound(this);
}

void BGMusic::Describe(Type<BGMusic>& type) { type.Operation("ChangeBGMusic", &BGMusic::ChangeBGMusic); }

void BGMusic::OnFirstFrame() { Source(); }

// Taken before the first frame, or at the first change of music if that comes earlier.
AudioSource* BGMusic::Source() {
    if (!_source) _source = OwnAudioSource(*this);
    return _source.Get();
}

void BGMusic::ChangeBGMusic(std::shared_ptr<AudioClip> clip) {
    AudioSource* source = Source();
    if (!source) return;
    source->clip = std::move(clip);
    source->Play();
}

void SoundLoop::Start(Component& owner, Routine loop) {
    Stop(owner);
    _loopCoroutine = owner.StartRoutine(std::move(loop));
}

void SoundLoop::Stop(Component& owner) {
    if (_loopCoroutine) owner.StopRoutine(_loopCoroutine);
    _loopCoroutine = {};
}

void SoundRepeater::Describe(Type<SoundRepeater>& type) {
    type.Field("soundPreset", &SoundRepeater::soundPreset)
        .Field("inBetweenRepeatsDelayRange", &SoundRepeater::inBetweenRepeatsDelayRange)
        .Field("playOnStart", &SoundRepeater::playOnStart)
        .Operation("StartLoop", &SoundRepeater::StartLoop)
        .Operation("StopLoop", &SoundRepeater::StopLoop);
}

void SoundRepeater::OnFirstFrame() {
    if (playOnStart) StartLoop();
}

void SoundRepeater::StartLoop() { _loop.Start(*this, Loop()); }

void SoundRepeater::StopLoop() { _loop.Stop(*this); }

Routine SoundRepeater::Loop() {
    while (true) {
        if (SoundsPlayer* player = SoundsPlayer::Instance())
            player->PlaySound(soundPreset.get(), GetTransform().Position(), nullptr, 0);
        co_await Seconds(StaticFunctions::GetRandomValue(inBetweenRepeatsDelayRange));
    }
}

void SourceLooper::Describe(Type<SourceLooper>& type) {
    type.Field("clipToLoop", &SourceLooper::clipToLoop)
        .Field("inbetweenRepeatsDelayRange", &SourceLooper::inbetweenRepeatsDelayRange)
        .Field("pitchRange", &SourceLooper::pitchRange)
        .Operation("StartLoop", &SourceLooper::StartLoop)
        .Operation("StopLoop", &SourceLooper::StopLoop);
}

void SourceLooper::OnFirstFrame() {
    _controlledSource = OwnAudioSource(*this);
    if (!_controlledSource) return;
    _controlledSource->loop = false;
    _controlledSource->clip = clipToLoop;
}

void SourceLooper::StartLoop() { _loop.Start(*this, Loop()); }

void SourceLooper::StopLoop() { _loop.Stop(*this); }

Routine SourceLooper::Loop() {
    while (true) {
        if (AudioSource* source = _controlledSource.Get()) {
            source->pitch = 1 + StaticFunctions::GetRandomValue(pitchRange);
            source->Play();
        }
        co_await Seconds(StaticFunctions::GetRandomValue(inbetweenRepeatsDelayRange));
    }
}

void SourceLooper1::Describe(Type<SourceLooper1>& type) {
    type.Required("soundPreset", &SourceLooper1::soundPreset)
        .Field("inbetweenRepeatsDelayRange", &SourceLooper1::inbetweenRepeatsDelayRange)
        .Required("soundPosition", &SourceLooper1::soundPosition)
        .Operation("StartLoop", &SourceLooper1::StartLoop)
        .Operation("StopLoop", &SourceLooper1::StopLoop);
}

void SourceLooper1::OnFirstFrame() { StartLoop(); }

void SourceLooper1::StartLoop() { _loop.Start(*this, Loop()); }

void SourceLooper1::StopLoop() { _loop.Stop(*this); }

Routine SourceLooper1::Loop() {
    while (true) {
        SoundsPlayer* player = SoundsPlayer::Instance();
        if (player && soundPosition) player->PlaySound(soundPreset->GetClip(), soundPosition->Position());
        co_await Seconds(StaticFunctions::GetRandomValue(inbetweenRepeatsDelayRange));
    }
}
