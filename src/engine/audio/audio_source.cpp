#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Field("volume", &AudioSource::volume, {.min = 0, .max = 1})
        .Field("pitch", &AudioSource::pitch, {.min = -3, .max = 3})
        .Field("spatialBlend", &AudioSource::spatialBlend, {.min = 0, .max = 1})
        .Field("loop", &AudioSource::loop)
        .Field("playOnCreate", &AudioSource::playOnCreate)
        .Field("minDistance", &AudioSource::minDistance, {.min = 0})
        .Field("maxDistance", &AudioSource::maxDistance, {.min = 0})
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() {
    if (_source && AudioDevice::IsOpen()) alDeleteSources(1, &_source);
}

void AudioSource::OnCreate() {
    if (playOnCreate) Play();
}

void AudioSource::Play() {
    _startAt = -1;
    Start();
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        Play();
        return;
    }
    Stop();
    _startAt = Time::GameTime() + seconds;
}

void AudioSource::Start() {
    _playing = clip != nullptr;
    _startedAt = Time::RealTime();
    if (!_source && AudioDevice::IsOpen()) alGenSources(1, &_source);
    if (!_source) return;
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, clip ? static_cast<ALint>(clip->Buffer()) : 0);
    Apply();
    if (clip) alSourcePlay(_source);
}

void AudioSource::Stop() {
    _playing = false;
    _startAt = -1;
    if (_source) alSourceStop(_source);
}

bool AudioSource::IsPlaying() const {
    if (!_playing) return false;
    if (_source) {
        ALint state = AL_STOPPED;
        alGetSourcei(_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    // Without a device a clip plays for its length, at its pitch.
    return loop || Time::RealTime() - _startedAt < clip->Length() / std::max(std::abs(pitch), 0.01f);
}

float AudioSource::PlaybackTime() const {
    if (!_playing) return 0;
    if (!_source) return static_cast<float>(Time::RealTime() - _startedAt) * pitch;
    float seconds = 0;
    alGetSourcef(_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSource::OnFrame() {
    if (_startAt >= 0 && Time::GameTime() >= _startAt) Play();
    if (_source && _playing) Apply();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Apply() {
    const float gain = volume * (outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.f);
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, std::max(pitch, 0.01f));
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // The device mixes either flat or positioned; a blend of one half or more counts as positioned.
    const bool positioned = spatialBlend >= 0.5f;
    alSourcei(_source, AL_SOURCE_RELATIVE, positioned ? AL_FALSE : AL_TRUE);
    const Vector3 position = positioned ? GetTransform().Position() : Vector3(0);
    alSource3f(_source, AL_POSITION, position.x, position.y, -position.z);
    alSourcef(_source, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(_source, AL_MAX_DISTANCE, maxDistance);
}

void AudioListener::OnLateFrame() {
    if (!AudioDevice::IsOpen()) return;
    // The device is right-handed: z flips.
    const Vector3 position = GetTransform().Position();
    const Vector3 forward = GetTransform().Forward(), up = GetTransform().Up();
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    const float orientation[] = {forward.x, forward.y, -forward.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}
