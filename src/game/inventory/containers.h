#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/type.h"
#include "game/interaction/interactive.h"
#include "game/inventory/inventory_presenter.h"
#include "game/inventory/inventory_view.h"

namespace Inventory {

/// A chest, crate or the like: slots of its own, filled afresh on every creation and never saved.
class ItemsContainer : public Component, public IInventoryPresenter {
public:
    int size = 0;
    /// The contents on creation; what has no room is left out.
    std::vector<ItemAmount> testItems;

    /// A slot of the container was clicked in the container panel.
    Event<SlotInput> OnSlotInputEvent;
    /// The container is going.
    Event<ItemsContainer&> OnContainerDestroyEvent;

    static void Describe(Type<ItemsContainer>& type);

    InventoryModel& GetModel() override;
    void OnSlotInput(SlotInput slotInput) override { OnSlotInputEvent.Raise(slotInput); }

private:
    void OnCreate() override;
    void OnDestroy() override { OnContainerDestroyEvent.Raise(*this); }

    std::unique_ptr<InventoryModel> _model;
};

/// Shows and hides the container panel.
class ContainersManagerView : public Component {
public:
    Ref<SceneObject> uiPanel;

    /// Each time the panel was hidden.
    Event<> OnUiClosedEvent;

    static void Describe(Type<ContainersManagerView>& type);

    void ShowUi();
    void HideUi();
};

/// The player's side of containers: shows the open one beside the bag, and moves a clicked slot's whole
/// stack from either side to the other.
class ContainersManager : public Component {
public:
    Ref<ContainersManagerView> containersManagerView;
    Ref<InventoryView> currentContainerView;
    Ref<InventoryPresenter> playerInventory;

    static void Describe(Type<ContainersManager>& type);

    /// Opens this container in the panel; none closes without touching the panel.
    void SetCurrentContainer(ItemsContainer* container);
    void ReSetCurrentContainer() { SetCurrentContainer(nullptr); }
    ItemsContainer* GetCurrentContainer() const { return _currentContainer.Get(); }
    bool CanTransferItems() const { return _currentContainer && playerInventory; }

    void OnPlayerSlotInput(SlotInput slotInput);
    void OnContainerSlotInput(SlotInput slotInput);
    void OnContainerDestroyEvent(ItemsContainer& container);

private:
    void OnCreate() override;
    /// Only the inventories' own models take part: nothing falls into the world.
    void Transfer(InventoryModel& from, int slotIndex, InventoryModel& to);

    Ref<ItemsContainer> _currentContainer;
};

/// Opens its container when the player interacts with it.
class InteractiveItemsContainer : public Component {
public:
    Ref<ItemsContainer> itemsContainer;
    Ref<Interactive> interactive;

    static void Describe(Type<InteractiveItemsContainer>& type);

    void OnInteraction(const InteractionData& data);

private:
    void OnCreate() override;
};

/// Replaces its container by another object, such as its broken boards, once it holds nothing.
class DisposableItemsContainer : public Component {
public:
    Ref<ItemsContainer> itemsContainer;
    Template<SceneObject> replaceWithOnDestroy;
    bool spawnReplaceWithSameRotation = false;

    static void Describe(Type<DisposableItemsContainer>& type);

    /// Notes a change of the container; it is judged at the end of the frame.
    void DestroyIfContainerEmpty(InventorySlotData& slot);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    bool IsEmpty() const;
    void Replace();

    bool _changed = false;
    bool _replaced = false;
};

}  // namespace Inventory
