/*
 * Resolves levels and exposed parameters through the chain of parent groups. Mixer and Gain both
 * recurse upwards until a group has no parent, so the chain must not loop back on itself.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/content/resources.h"

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("parent", &AudioMixerGroup::parent)
        .Field("volume", &AudioMixerGroup::volume, {.max = 20})
        .Field("volumeParameter", &AudioMixerGroup::volumeParameter);
}

const AudioMixerGroup& AudioMixerGroup::Mixer() const { return parent ? parent->Mixer() : *this; }

// Masters are compared by address, so equal parameter names in two mixers stay apart. Within one
// mixer the first match wins.
AudioMixerGroup* AudioMixerGroup::FindExposed(const std::string& parameter) const {
    // The mixer's groups are the loaded ones that share its master.
    for (const auto& group : Resources::Loaded<AudioMixerGroup>())
        if (group->volumeParameter == parameter && &group->Mixer() == &Mixer()) return group.get();
    return nullptr;
}

bool AudioMixerGroup::SetFloat(const std::string& parameter, float decibels) const {
    AudioMixerGroup* group = FindExposed(parameter);
    if (!group) return false;
    group->volume = decibels;
    return true;
}

// Leaves decibels untouched when no group exposes the parameter.
bool AudioMixerGroup::GetFloat(const std::string& parameter, float& decibels) const {
    const AudioMixerGroup* group = FindExposed(parameter);
    if (group) decibels = group->volume;
    return group != nullptr;
}

// Decibels add, so gains multiply: -20 under a parent at -20 gives 0.1 * 0.1 = 0.01.
float AudioMixerGroup::Gain() const {
    // Minus infinity decibels is silence; exp10 of it gives 0 as wanted.
    const float own = std::pow(10.f, volume / 20.f);
    return parent ? own * parent->Gain() : own;
}
