#pragma once

#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/ui/controls.h"

/// Shows the look sensitivity on a slider and sets it when the slider moves.
class SensitivitySlider : public Component {
public:
    Ref<Slider> slider;
    static void Describe(Type<SensitivitySlider>& type);
    void SetSensitivity(float sensitivity);

private:
    void OnFirstFrame() override;
};

/// Shows the master volume on a slider and sets it when the slider moves.
class VolumeSlider : public Component {
public:
    Ref<Slider> slider;
    static void Describe(Type<VolumeSlider>& type);
    void SetVolume(float volume);

private:
    void OnFirstFrame() override;
};

/// Lets a wired button reset the settings without knowing the settings service.
class SettingsManagerMediator : public Component {
public:
    static void Describe(Type<SettingsManagerMediator>& type);
    void ResetSettings();
};
