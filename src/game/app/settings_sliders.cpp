/*
 * Ties each slider to one setting in both directions through the shared Bind, which is given the
 * setting's getter and the owner's setter. A move of the slider goes through the owner to
 * SettingsManager; a load or reset comes back through the loaded event.
 */
#include "game/app/settings_sliders.h"

#include "game/app/settings_manager.h"

namespace {
// Follows reloads with the slider showing the setting, never writing it back, then sets the setting
// whenever the player moves the slider. Both subscriptions end with the owner.
template <typename Owner>
void Bind(Owner& owner, Slider& slider, float (*read)(), void (Owner::*write)(float)) {
    // A notifying set would run the handler below and save the value that was just read.
    auto refresh = [&slider, read] { slider.SetValueWithoutNotify(read()); };
    SettingsManager::OnSettingsLoadedEvent().Subscribe(owner, refresh);
    // Fills the slider now, since the settings may have been loaded before this subscription; if
    // they were not, this read loads them.
    refresh();
    slider.OnValueChangedEvent.Subscribe(owner, [&owner, write](float value) { (owner.*write)(value); });
}
}  // namespace

void SensitivitySlider::Describe(Type<SensitivitySlider>& type) {
    type.Required("slider", &SensitivitySlider::slider)
        .Operation("SetSensitivity", &SensitivitySlider::SetSensitivity);
}

void SensitivitySlider::OnFirstFrame() {
    Bind(*this, *slider, &SettingsManager::Sensitivity, &SensitivitySlider::SetSensitivity);
}

void SensitivitySlider::SetSensitivity(float sensitivity) { SettingsManager::SetSensitivity(sensitivity); }

void VolumeSlider::Describe(Type<VolumeSlider>& type) {
    type.Required("slider", &VolumeSlider::slider).Operation("SetVolume", &VolumeSlider::SetVolume);
}

void VolumeSlider::OnFirstFrame() {
    Bind(*this, *slider, &SettingsManager::Volume, &VolumeSlider::SetVolume);
}

void VolumeSlider::SetVolume(float volume) { SettingsManager::SetVolume(volume); }

void SettingsManagerMediator::Describe(Type<SettingsManagerMediator>& type) {
    type.Operation("ResetSettings", &SettingsManagerMediator::ResetSettings);
}

// The sliders follow through the loaded event that the reset raises.
void SettingsManagerMediator::ResetSettings() { SettingsManager::ResetSettings(); }
