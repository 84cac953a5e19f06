#include "game/app/volume_setting_applier.h"

#include "game/app/settings_manager.h"
#include "game/core/single_instance.h"
#include "game/core/static_functions.h"

Static<Ref<VolumeSettingApplier>> VolumeSettingApplier::_instance;

void VolumeSettingApplier::Describe(Type<VolumeSettingApplier>& type) {
    type.Required("mixerTarget", &VolumeSettingApplier::mixerTarget)
        .Required("volumeParameterName", &VolumeSettingApplier::volumeParameterName);
}

void VolumeSettingApplier::OnCreate() {
    if (!BecomePersistentInstance(_instance, *this)) return;
    // A reset only reloads, so the mixer follows loads too, or it would keep the old level. The
    // subscriptions end with this component.
    SettingsManager::OnSettingsChangedEvent().Subscribe(*this, [this] { ApplySetting(); });
    SettingsManager::OnSettingsLoadedEvent().Subscribe(*this, [this] { ApplySetting(); });
    ApplySetting();
}

void VolumeSettingApplier::ApplySetting() {
    mixerTarget->Mixer().SetFloat(volumeParameterName,
                                  StaticFunctions::VolumePercentInDecibel(SettingsManager::Volume()));
}
