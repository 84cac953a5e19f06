#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "game/inventory/item_3d_view.h"
#include "game/inventory/selected_volume_controller.h"

namespace Inventory {

/// Keeps the model of the item in hand under the hand: a new model only when the held definition's
/// hand template changes, and an update of it whenever the held stack changes.
class CurrentItem3DView : public Component {
public:
    Ref<SelectedVolumeController> selectedVolumeController;
    Ref<Transform> currentItemModelParent;

    static void Describe(Type<CurrentItem3DView>& type);

    void UpdateView();
    void UpdateCurrentView();
    Item3DView* CurrentView() const { return _currentView.Get(); }

private:
    void OnFirstFrame() override;
    void DestroyCurrentView();

    std::shared_ptr<const TemplateAsset> _currentViewPrefab;
    Ref<Item3DView> _currentView;
};

}  // namespace Inventory
