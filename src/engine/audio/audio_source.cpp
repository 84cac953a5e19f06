/*
 * Plays clips through an OpenAL source, or by the clock alone when there is no device. Play and
 * PlayDelayed both lead to Start, which records the state, binds the clip's buffer and applies
 * level and place; OnLateFrame applies them again each frame while the sound plays. AudioListener
 * keeps the current listener in shared state, which Apply reads to place every sound.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/base/process_state.h"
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
    // Drops any pending delayed start, which OnFrame would otherwise trigger again.
    _startAt = -1;
    Start();
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        Play();
        return;
    }
    // Stop clears _startAt, so the new start time has to be set after it.
    Stop();
    _startAt = Time::GameTime() + seconds;
}

// Creates the source on first use. _playing and _startedAt are set before the check for a source
// because the silent path depends on them.
void AudioSource::Start() {
    _playing = clip != nullptr;
    _startedAt = Time::RealTime();
    if (!_source && AudioDevice::IsOpen()) alGenSources(1, &_source);
    if (!_source) return;
    // OpenAL refuses to change the buffer of a playing source, so it is stopped first. Apply then
    // runs before playback, so that the first samples already have the right gain and direction.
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

// _playing stays set when a clip runs out by itself, so the device is asked for the real state.
// Without one, a 2 second clip at pitch 2 counts as playing for 1 second; the 0.01 floor avoids
// dividing by zero.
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
}

// After the frame's movement, so that source and listener are heard where they are drawn.
void AudioSource::OnLateFrame() {
    if (_source && _playing) Apply();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Apply() {
    // Every sound is placed relative to the listener; the device only pans. A flat sound sits straight
    // ahead at full level, a positioned one in its own direction, faded by distance.
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    const AudioListener* listener = AudioListener::Current();
    const Vector3 offset = listener ? listener->GetTransform().InverseTransformDirection(
                                          GetTransform().Position() - listener->GetTransform().Position())
                                    : GetTransform().Position();
    const float distance = glm::length(offset);
    const Vector3 direction = distance > Maths::Epsilon ? offset / distance : Maths::Forward;
    Vector3 heard = glm::mix(Maths::Forward, direction, blend);
    // Directly behind the listener at blend 0.5 the two directions cancel out, and a zero vector
    // cannot be normalized.
    heard = glm::length(heard) > Maths::Epsilon ? glm::normalize(heard) : Maths::Forward;
    // At blend 0.5 an attenuation of 0.4 gives a level of 0.7.
    const float level = glm::mix(1.f, Attenuation(distance), blend);
    const float gain = volume * level * (outputAudioMixerGroup ? outputAudioMixerGroup->Gain() : 1.f);
    alSourcef(_source, AL_GAIN, gain);
    // OpenAL caps gain at AL_MAX_GAIN, 1 by default, so the cap is raised for groups that amplify.
    alSourcef(_source, AL_MAX_GAIN, std::max(gain, 1.f));
    alSourcef(_source, AL_PITCH, std::max(pitch, 0.01f));
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    // The device is right-handed: z flips.
    alSource3f(_source, AL_POSITION, heard.x, heard.y, -heard.z);
}

// Falls linearly: with distances 1 and 50, a sound 25.5 away is at 0.5. The division is reached
// only when maxDistance exceeds minDistance, so it cannot be by zero.
float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    return 1 - (distance - minDistance) / (maxDistance - minDistance);
}

namespace {
Static<Ref<AudioListener>>& CurrentListener() {
    static Static<Ref<AudioListener>> listener;
    return listener;
}
}  // namespace

AudioListener* AudioListener::Current() { return CurrentListener()->Get(); }

void AudioListener::OnEnable() { *CurrentListener() = this; }

// If A and then B were enabled, disabling A leaves B hearing. Disabling B leaves no listener; A
// does not take over again.
void AudioListener::OnDisable() {
    if (Current() == this) *CurrentListener() = nullptr;
}
