#pragma once

#include "engine/ui/text.h"
#include "game/inventory/selected_volume_controller.h"

namespace Inventory {

/// Flashes the name of the item in hand whenever the hand changes, then fades it out.
class SelectedVolumeView : public Component {
public:
    Ref<SelectedVolumeController> selectedVolumeController;
    Ref<Text> objectNameText;
    /// Shown while something is in hand.
    Ref<SceneObject> objectNamePanel;
    float objectNameOnScreenTime = 0;
    float nameTextFadeOutTime = 0;

    static void Describe(Type<SelectedVolumeView>& type);

    void UpdateObjectNameText();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shown while a throw would put the item in hand into the world.
class ThrowItemPossibleIndicator : public Component {
public:
    Ref<SceneObject> indicator;
    Ref<SelectedVolumeController> selectedVolumeController;

    static void Describe(Type<ThrowItemPossibleIndicator>& type);

    void UpdateIndicator();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Inventory
