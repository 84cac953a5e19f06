#include "game/app/settings_manager.h"

#include "engine/services/preferences.h"

SettingsManager::State& SettingsManager::Current() {
    static Static<State> state;
    return *state;
}

SettingsManager::State& SettingsManager::Loaded() {
    if (!Current().initialized) LoadSettings();
    return Current();
}

float SettingsManager::Sensitivity() { return Loaded().sensitivity; }
float SettingsManager::Volume() { return Loaded().volume; }

void SettingsManager::SetSensitivity(float sensitivity) {
    Loaded().sensitivity = sensitivity;
    Current().onSettingsChanged.Raise();
    SaveSensitivity();
}

void SettingsManager::SetVolume(float volume) {
    Loaded().volume = volume;
    Current().onSettingsChanged.Raise();
    SaveVolume();
}

void SettingsManager::LoadSettings() {
    auto& state = Current();
    state.sensitivity = Preferences::GetFloat(SensitivitySaveKey, 1.f);
    state.volume = Preferences::GetFloat(VolumeSaveKey, 1.f);
    state.initialized = true;
    state.onSettingsLoaded.Raise();
}

void SettingsManager::SaveSensitivity() { Preferences::SetFloat(SensitivitySaveKey, Current().sensitivity); }
void SettingsManager::SaveVolume() { Preferences::SetFloat(VolumeSaveKey, Current().volume); }

void SettingsManager::ResetSettings() {
    Preferences::DeleteKey(SensitivitySaveKey);
    Preferences::DeleteKey(VolumeSaveKey);
    LoadSettings();
}

Event<>& SettingsManager::OnSettingsChangedEvent() { return Current().onSettingsChanged; }
Event<>& SettingsManager::OnSettingsLoadedEvent() { return Current().onSettingsLoaded; }
