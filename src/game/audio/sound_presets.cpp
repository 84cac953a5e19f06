/*
 * Holds the playable sounds and how each play gets its clip and pitch. A preset asks the scene's
 * sound player to play it, and supplies a fixed clip or a random draw. The random kind keeps its
 * drawing state between calls, so asking for a clip changes what can come next.
 */
#include "game/audio/sound_presets.h"

#include "engine/base/log.h"
#include "game/audio/sounds_player.h"
#include "game/core/static_functions.h"

SoundPresetSettings::SoundPresetSettings(float volume, float spatialBlend, float pitch)
    : volume(volume), spatialBlend(spatialBlend), pitch(pitch) {}

void SoundPresetSettings::Describe(Type<SoundPresetSettings>& type) {
    type.Field("mixerGroup", &SoundPresetSettings::mixerGroup)
        .Field("volume", &SoundPresetSettings::volume, {.min = 0, .max = 1})
        .Field("spatialBlend", &SoundPresetSettings::spatialBlend, {.min = 0, .max = 1})
        .Field("pitch", &SoundPresetSettings::pitch, {.min = -3, .max = 3})
        .Field("randomizePitch", &SoundPresetSettings::randomizePitch)
        .Field("randomizePitchBounds", &SoundPresetSettings::randomizePitchBounds);
}

float SoundPresetSettings::GetPitch() const {
    // With pitch 1 and bounds -0.1 to 0.1 the result lies between 0.9 and 1.1. The sum is not
    // clamped to the range registered for the base pitch.
    return randomizePitch ? pitch + StaticFunctions::GetRandomValue(randomizePitchBounds) : pitch;
}

void SoundPresetBase::Describe(Type<SoundPresetBase>& type) {
    type.Field("soundPresetSettings", &SoundPresetBase::soundPresetSettings);
}

void SoundPresetBase::TryPlay() {
    SoundsPlayer* player = SoundsPlayer::Instance();
    if (!player) {
        Log::Warning("{}: Playing attempt failed! SoundsPlayer instance doesnt exist!", AssetPath());
        return;
    }
    player->PlaySound(this);
}

void SoundPresetDefault::Describe(Type<SoundPresetDefault>& type) {
    type.Inherit<SoundPresetBase>().Field("clip", &SoundPresetDefault::clip);
}

void SoundPresetRandom::Describe(Type<SoundPresetRandom>& type) {
    type.Inherit<SoundPresetBase>()
        .Field("clips", &SoundPresetRandom::clips)
        .Field("dontRepeatTwice", &SoundPresetRandom::dontRepeatTwice)
        .Field("dontRepeatBeforeUsingAllClips", &SoundPresetRandom::dontRepeatBeforeUsingAllClips);
}

std::shared_ptr<AudioClip> SoundPresetRandom::GetClip() {
    if (dontRepeatBeforeUsingAllClips) return DrawUnused();
    if (dontRepeatTwice) return DrawOtherThanLast();
    return StaticFunctions::GetRandomElement(clips);
}

// When no clip is left to draw (a clip listed twice, say), any of them will do.
std::shared_ptr<AudioClip> SoundPresetRandom::DrawUnused() {
    // A new round starts once as many draws are recorded as there are clips. The last clip of one
    // round may open the next, as only the cleared list is checked.
    if (_usedClips.size() >= clips.size()) _usedClips.clear();
    auto clip = StaticFunctions::GetRandomElement(clips, _usedClips);
    // With clips A, A, B the list holds A and B after two draws, still short of three. Nothing
    // unused is left, so any clip is drawn; that third entry lets the next call clear the list.
    if (!clip) clip = StaticFunctions::GetRandomElement(clips);
    if (clip) _usedClips.push_back(clip);
    return clip;
}

// A preset of a single clip plays it every time.
std::shared_ptr<AudioClip> SoundPresetRandom::DrawOtherThanLast() {
    auto clip = StaticFunctions::GetRandomElement(clips, _lastUsedClip);
    if (!clip) clip = StaticFunctions::GetRandomElement(clips);
    // Remembered also after the fallback, so the next draw avoids the clip that really came last.
    _lastUsedClip = clip;
    return clip;
}

// The older form describes itself like the new ones, so that old content still loads.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void SoundPreset::Describe(Type<SoundPreset>& type) {
    type.Field("clip", &SoundPreset::clip).Field("soundPresetSettings", &SoundPreset::soundPresetSettings);
}
#pragma GCC diagnostic pop
