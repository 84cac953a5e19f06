/*
 * Updates the models of items held in hand from the stack they stand for. UpdateView is the way
 * in: it calls the virtual OnViewUpdated, which the crate and container views override, and then
 * raises the event, so listeners see the finished model.
 */
#include "game/inventory/item_3d_view.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "game/inventory/special_items.h"

namespace Inventory {

void Item3DView::Describe(Type<Item3DView>& type) {
    type.Field("LocalPosition", &Item3DView::LocalPosition)
        .Field("LocalRotation", &Item3DView::LocalRotation)
        .Field("LocalScale", &Item3DView::LocalScale);
}

void Item3DView::UpdateView(const std::shared_ptr<ItemsVolume>& items) {
    OnViewUpdated(items);
    OnViewUpdatedEvent.Raise(items);
}

void CrateItem3dView::Describe(Type<CrateItem3dView>& type) {
    type.Inherit<Item3DView>().Field("singleItemView", &CrateItem3dView::singleItemView);
}

// With a count of 3 and five models, models 0 to 2 are shown and the rest hidden; a null stack
// counts as 0 and hides them all.
void CrateItem3dView::OnViewUpdated(const std::shared_ptr<ItemsVolume>& items) {
    const int count = items ? items->Count : 0;
    for (std::size_t i = 0; i < singleItemView.size(); ++i)
        if (singleItemView[i]) singleItemView[i]->SetActive(static_cast<int>(i) < count);
}

void ItemsContainerItem3dView::Describe(Type<ItemsContainerItem3dView>& type) {
    type.Inherit<Item3DView>().Field("fillText", &ItemsContainerItem3dView::fillText);
}

void ItemsContainerItem3dView::OnViewUpdated(const std::shared_ptr<ItemsVolume>& items) {
    if (!items || !fillText) return;
    // If the item or its definition is not of the container kind, the label keeps its former text.
    const auto* container = dynamic_cast<const ItemsContainerItemInstance*>(items->ItemInstance().get());
    const auto* config =
        container ? dynamic_cast<const ItemsContainerItemConfig*>(container->Config.get()) : nullptr;
    if (!config) return;
    fillText->SetText(fmt::format("{}/{}", container->ItemsInside(), config->ItemsCapacity));
}

}  // namespace Inventory
