/*
 * Lets the player open a container and move stacks between it and the player's inventory. An
 * interaction reaches ContainersManager::SetCurrentContainer, which listens to the container's
 * slot clicks and destruction, binds it to the view and shows the panel. A click on either side
 * goes through Transfer, which works directly on the two inventory models. Hiding the panel raises
 * OnUiClosedEvent, and the manager answers by letting go of the container.
 * DisposableItemsContainer listens to its container's model and swaps the container's object for
 * another once the slots are found empty.
 */
#include "game/inventory/containers.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/app/player_data.h"
#include "game/core/template_copy.h"

namespace Inventory {

void ItemsContainer::Describe(Type<ItemsContainer>& type) {
    type.Field("size", &ItemsContainer::size, {.min = 0}).Field("testItems", &ItemsContainer::testItems);
}

// A container on an inactive object is created at its first activation, but may be asked before.
InventoryModel& ItemsContainer::GetModel() {
    // The size is read once, here: changing it later does not resize a model that exists.
    if (!_model) _model = std::make_unique<InventoryModel>(size);
    return *_model;
}

// GetModel may have made the model already, so the items go into the same one that earlier callers
// got. Entries without a config are skipped.
void ItemsContainer::OnCreate() {
    InventoryModel& model = GetModel();
    for (const ItemAmount& entry : testItems)
        if (entry.itemConfig)
            model.PutItems(std::make_shared<ItemsVolume>(entry.itemConfig->CreateInstance(), entry.amount));
}

void ContainersManagerView::Describe(Type<ContainersManagerView>& type) {
    type.Required("uiPanel", &ContainersManagerView::uiPanel)
        .Operation("ShowUi", &ContainersManagerView::ShowUi)
        .Operation("HideUi", &ContainersManagerView::HideUi);
}

void ContainersManagerView::ShowUi() {
    if (uiPanel) uiPanel->SetActive(true);
}

void ContainersManagerView::HideUi() {
    if (uiPanel) uiPanel->SetActive(false);
    // Raised even when there is no panel, so that listeners can still let go of what they had
    // open.
    OnUiClosedEvent.Raise();
}

void ContainersManager::Describe(Type<ContainersManager>& type) {
    type.Required("containersManagerView", &ContainersManager::containersManagerView)
        .Required("currentContainerView", &ContainersManager::currentContainerView)
        .Field("playerInventory", &ContainersManager::playerInventory)
        .Operation("ReSetCurrentContainer", &ContainersManager::ReSetCurrentContainer);
}

void ContainersManager::OnCreate() {
    if (playerInventory)
        playerInventory->OnSlotInputEvent.Subscribe(*this,
                                                    [this](SlotInput input) { OnPlayerSlotInput(input); });
    if (containersManagerView)
        containersManagerView->OnUiClosedEvent.Subscribe(*this, [this] { ReSetCurrentContainer(); });
}

// Letting go of the open container first keeps one subscription per event, even when the same
// container is opened again. With null it ends before the panel is touched: HideUi leads back here
// through OnUiClosedEvent, so hiding the panel from here would loop.
void ContainersManager::SetCurrentContainer(ItemsContainer* container) {
    if (ItemsContainer* open = _currentContainer.Get()) {
        open->OnContainerDestroyEvent.Unsubscribe(*this);
        open->OnSlotInputEvent.Unsubscribe(*this);
    }
    _currentContainer = container;
    if (!container) return;
    container->OnContainerDestroyEvent.Subscribe(
        *this, [this](ItemsContainer& going) { OnContainerDestroyEvent(going); });
    container->OnSlotInputEvent.Subscribe(*this, [this](SlotInput input) { OnContainerSlotInput(input); });
    if (currentContainerView) currentContainerView->Bind(container);
    if (containersManagerView) containersManagerView->ShowUi();
}

void ContainersManager::OnPlayerSlotInput(SlotInput slotInput) {
    // The check covers both dereferences below: a click in the bag while no container is open does
    // nothing.
    if (CanTransferItems())
        Transfer(playerInventory->GetModel(), slotInput.SlotIndex, _currentContainer->GetModel());
}

void ContainersManager::OnContainerSlotInput(SlotInput slotInput) {
    if (CanTransferItems())
        Transfer(_currentContainer->GetModel(), slotInput.SlotIndex, playerInventory->GetModel());
}

void ContainersManager::Transfer(InventoryModel& from, int slotIndex, InventoryModel& to) {
    // GetSlotData throws on a position outside the slots, so a bad index is logged and dropped
    // here instead.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(from.Slots().size())) {
        // The call must be qualified, because the static Describe of this class hides the one of
        // Component.
        Log::Error("{}: there is no slot {} to take from", Component::Describe(), slotIndex);
        return;
    }
    // This is the slot's own stack object, which stays in place while its content leaves. With 10
    // items clicked and room for 6 on the other side, PutItems returns 4 and Swap puts those 4
    // back into the clicked slot.
    const auto& clicked = from.GetSlotData(slotIndex).ItemsVolume();
    if (!ItemsVolumeExtensions::IsValidAndNotEmpty(clicked)) return;
    // What found no room goes back whole: a saved stack may hold more than its stack size allows now,
    // and putting it back would cut it down to that size.
    if (auto rest = to.PutItems(clicked->GetAll())) clicked->Swap(*rest);
}

void ContainersManager::OnContainerDestroyEvent(ItemsContainer& container) {
    if (&container != _currentContainer.Get()) return;
    if (containersManagerView) containersManagerView->HideUi();
    // With a view, HideUi has already come back through OnUiClosedEvent and released the
    // container, so this finds nothing to do. Without a view, this call does the release.
    SetCurrentContainer(nullptr);
}

void InteractiveItemsContainer::Describe(Type<InteractiveItemsContainer>& type) {
    type.Required("itemsContainer", &InteractiveItemsContainer::itemsContainer)
        .Required("interactive", &InteractiveItemsContainer::interactive);
}

void InteractiveItemsContainer::OnCreate() {
    if (interactive)
        interactive->OnInteraction.Subscribe(*this,
                                             [this](const InteractionData& data) { OnInteraction(data); });
}

void InteractiveItemsContainer::OnInteraction(const InteractionData& /*data*/) {
    ContainersManager* manager = PlayerData::ContainersManager();
    if (!manager) {
        Log::Warning("{}: the player has no containers manager to open it", Component::Describe());
        return;
    }
    manager->SetCurrentContainer(itemsContainer.Get());
}

void DisposableItemsContainer::Describe(Type<DisposableItemsContainer>& type) {
    type.Required("itemsContainer", &DisposableItemsContainer::itemsContainer)
        .Field("replaceWithOnDestroy", &DisposableItemsContainer::replaceWithOnDestroy)
        .Field("spawnReplaceWithSameRotation", &DisposableItemsContainer::spawnReplaceWithSameRotation);
}

void DisposableItemsContainer::OnCreate() {
    // GetModel creates the model on demand, so the order in which the two components are created
    // does not matter. A container that starts empty stays until something in it changes.
    if (itemsContainer)
        itemsContainer->GetModel().SlotBecomeDirtyEvent.Subscribe(
            *this, [this](InventorySlotData& slot) { DestroyIfContainerEmpty(slot); });
}

// A transfer empties the slot for a moment before it puts back what had no room elsewhere, so the
// container is judged only once the frame's changes are over.
void DisposableItemsContainer::DestroyIfContainerEmpty(InventorySlotData& /*slot*/) { _changed = true; }

void DisposableItemsContainer::OnLateFrame() {
    if (!_changed) return;
    // However many changes a frame brings, they cost one check, and the next check waits for a new
    // change.
    _changed = false;
    if (!_replaced && IsEmpty()) Replace();
}

bool DisposableItemsContainer::IsEmpty() const {
    // A missing container counts as not empty, which keeps Replace from dereferencing it. A model
    // without slots counts as empty.
    if (!itemsContainer) return false;
    const auto& slots = itemsContainer->GetModel().Slots();
    return std::none_of(slots.begin(), slots.end(), [](const auto& slot) {
        return ItemsVolumeExtensions::IsValidAndNotEmpty(slot->ItemsVolume());
    });
}

void DisposableItemsContainer::Replace() {
    // Set first, so that later changes of the container cannot bring a second copy.
    _replaced = true;
    const Transform& at = itemsContainer->GetTransform();
    CopyTemplate(replaceWithOnDestroy,
                 {.position = at.Position(),
                  .rotation = spawnReplaceWithSameRotation ? at.Rotation() : glm::identity<Quaternion>()});
    // The container goes last, since its transform supplies the place and rotation of the copy.
    Destroy(itemsContainer->Object());
}

}  // namespace Inventory
