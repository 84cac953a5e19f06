/*
 * One process-wide state holds both settings in memory, while Preferences holds the saved copies.
 * Getters and setters go through Loaded, which reads the saved values on first use; a setter then
 * raises the changed event and saves last.
 */
#include "game/app/settings_manager.h"

#include <cmath>

#include "engine/services/preferences.h"

SettingsManager::State& SettingsManager::Current() {
    static Static<State> state;
    return *state;
}

SettingsManager::State& SettingsManager::Loaded() {
    if (!Current()._initialized) LoadSettings();
    return Current();
}

float SettingsManager::Sensitivity() { return Loaded()._sensitivity; }
float SettingsManager::Volume() { return Loaded()._volume; }

void SettingsManager::SetSensitivity(float sensitivity) {
    // Loads first: otherwise a listener below that reads the setting would start the first load
    // and bring back the old saved value.
    Loaded()._sensitivity = sensitivity;
    Current().onSettingsChanged.Raise();
    SaveSensitivity();
}

void SettingsManager::SetVolume(float volume) {
    Loaded()._volume = volume;
    Current().onSettingsChanged.Raise();
    SaveVolume();
}

namespace {
// A negative or non-finite saved value would wreck the camera or the mix: it reads as the default.
float ReadSetting(const char* key) {
    // A missing key, -0.5 and NaN all read as 1, while 0 is kept.
    const float value = Preferences::GetFloat(key, 1.f);
    return std::isfinite(value) && value >= 0 ? value : 1.f;
}
}  // namespace

void SettingsManager::LoadSettings() {
    auto& state = Current();
    state._sensitivity = ReadSetting(SensitivitySaveKey);
    state._volume = ReadSetting(VolumeSaveKey);
    // Set before the event, so a listener that reads a setting does not start another load.
    state._initialized = true;
    state.onSettingsLoaded.Raise();
}

void SettingsManager::SaveSensitivity() { Preferences::SetFloat(SensitivitySaveKey, Current()._sensitivity); }
void SettingsManager::SaveVolume() { Preferences::SetFloat(VolumeSaveKey, Current()._volume); }

void SettingsManager::ResetSettings() {
    Preferences::DeleteKey(SensitivitySaveKey);
    Preferences::DeleteKey(VolumeSaveKey);
    // Listeners hear the loaded event here, not the changed one.
    LoadSettings();
}

Event<>& SettingsManager::OnSettingsChangedEvent() { return Current().onSettingsChanged; }
Event<>& SettingsManager::OnSettingsLoadedEvent() { return Current().onSettingsLoaded; }
