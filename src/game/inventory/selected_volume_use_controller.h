#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/process_state.h"
#include "engine/input/input.h"
#include "game/inventory/selected_volume_controller.h"

/// Uses the item in hand when the use key or its touch button goes down, or when a use is simulated.
class SelectedVolumeUseController : public Component {
public:
    Ref<Inventory::SelectedVolumeController> selectedVolumeController;
    Key keyCode = Key::None;
    std::string touchAxis;

    /// After each use, with the item used.
    static Event<std::shared_ptr<ItemInstance>>& OnItemUsedEvent() { return *_onItemUsedEvent; }

    static void Describe(Type<SelectedVolumeUseController>& type);

    /// The next frame uses the item in hand as if the use input had fired.
    void SimulateInput() { _simulatedInput = true; }

private:
    void OnFrame() override;
    void UseCurrentItem();

    bool _simulatedInput = false;
    static Static<Event<std::shared_ptr<ItemInstance>>> _onItemUsedEvent;
};
