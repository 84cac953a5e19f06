#pragma once

#include "engine/base/event.h"
#include "engine/base/process_state.h"

/// The player's two settings, look sensitivity and master volume: loaded on first use, saved at each change.
class SettingsManager {
public:
    static constexpr const char* SensitivitySaveKey = "Sensitivity";
    static constexpr const char* VolumeSaveKey = "MasterVolume";

    static float Sensitivity();
    static void SetSensitivity(float sensitivity);
    static float Volume();
    static void SetVolume(float volume);

    static void LoadSettings();
    static void SaveSensitivity();
    static void SaveVolume();
    /// Forgets both saved values and loads the defaults again.
    static void ResetSettings();

    static Event<>& OnSettingsChangedEvent();
    static Event<>& OnSettingsLoadedEvent();

private:
    struct State {
        bool _initialized = false;
        float _sensitivity = 1;
        float _volume = 1;
        Event<> onSettingsChanged;
        Event<> onSettingsLoaded;
    };
    static State& Current();
    static State& Loaded();
};
