/*
 * Shows the model of the held item under a parent transform. Each OnActiveVolumeUpdatedEvent leads
 * to UpdateView, which compares the held item's template with the one last used, rebuilds the
 * model if they differ, and then passes the stack on to the model.
 */
#include "game/inventory/current_item_3d_view.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/core/template_copy.h"

namespace Inventory {

void CurrentItem3DView::Describe(Type<CurrentItem3DView>& type) {
    type.Field("selectedVolumeController", &CurrentItem3DView::selectedVolumeController)
        .Field("currentItemModelParent", &CurrentItem3DView::currentItemModelParent);
}

void CurrentItem3DView::OnFirstFrame() {
    if (selectedVolumeController)
        selectedVolumeController->OnActiveVolumeUpdatedEvent.Subscribe(*this, [this] { UpdateView(); });
    // Builds the first view without waiting for an event.
    UpdateView();
}

void CurrentItem3DView::UpdateView() {
    const std::shared_ptr<ItemsVolume> held =
        selectedVolumeController ? selectedVolumeController->GetCurrentVolume() : nullptr;
    if (!ItemsVolumeExtensions::IsValidAndNotEmpty(held)) {
        // Without forgetting the template, taking up the same item again would compare equal and
        // build no model.
        _currentViewPrefab = nullptr;
        DestroyCurrentView();
        return;
    }
    const Template<Item3DView>& prefab = held->ItemInstance()->Config->HandViewPrefab;
    if (prefab.asset != _currentViewPrefab) {
        DestroyCurrentView();
        // Stored before the check for a missing template, so that further updates of such an item
        // do not enter this branch again.
        _currentViewPrefab = prefab.asset;
        if (!prefab) return;
        _currentView = CopyTemplate(prefab, {.parent = currentItemModelParent.Get()});
        if (Item3DView* view = _currentView.Get()) {
            Transform& transform = view->GetTransform();
            transform.SetLocalPosition(view->LocalPosition);
            transform.SetLocalEulerAngles(view->LocalRotation);
            transform.SetLocalScale(view->LocalScale);
        }
    }
    UpdateCurrentView();
}

void CurrentItem3DView::UpdateCurrentView() {
    Item3DView* view = _currentView.Get();
    if (view && selectedVolumeController) view->UpdateView(selectedVolumeController->GetCurrentVolume());
}

void CurrentItem3DView::DestroyCurrentView() {
    if (Item3DView* view = _currentView.Get()) Destroy(view->Object());
    _currentView = nullptr;
}

}  // namespace Inventory
