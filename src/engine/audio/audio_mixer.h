#pragma once

#include <memory>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/type.h"

/// A group of the sound mixer: its level adds to its parent's. A group without a parent is a mixer's
/// master, and the mixer's exposed parameters are the `volumeParameter` names of the groups below it.
class AudioMixerGroup : public Asset {
public:
    std::shared_ptr<AudioMixerGroup> parent;
    float volume = 0;             ///< Decibels.
    std::string volumeParameter;  ///< The name the mixer exposes this group's level under.

    static void Describe(Type<AudioMixerGroup>& type);

    /// The master group of this group's mixer.
    const AudioMixerGroup& Mixer() const;
    /// Sets an exposed parameter of this group's mixer, in decibels; false when no group exposes it.
    bool SetFloat(const std::string& parameter, float decibels) const;
    bool GetFloat(const std::string& parameter, float& decibels) const;
    /// The linear gain of this group and its parents together.
    float Gain() const;

private:
    AudioMixerGroup* FindExposed(const std::string& parameter) const;
};
