#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/base/process_state.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

/// Turns the master volume setting into the sound mixer's level, for the whole game.
class VolumeSettingApplier : public Component {
public:
    std::shared_ptr<AudioMixerGroup> mixerTarget;
    std::string volumeParameterName;

    static void Describe(Type<VolumeSettingApplier>& type);
    void ApplySetting();

private:
    void OnCreate() override;

    static Static<Ref<VolumeSettingApplier>> _instance;
};
