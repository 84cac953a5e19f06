#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "game/interaction/player_crosshair.h"
#include "game/inventory/inventory_presenter.h"

namespace Inventory {

/// The stack in the player's hand: the very stack of an inventory slot, or none. It says when the
/// selection is set and whenever the held stack changes, and throws, drops and uses its items.
class SelectedVolumeController : public SelectedItemSource {
public:
    /// Throws and drops take the item from this inventory.
    Ref<InventoryPresenter> inventoryPresenter;

    /// The selection was set, or the held stack changed.
    Event<> OnActiveVolumeUpdatedEvent;
    /// The selection was set: the previous stack and the new one.
    Event<std::shared_ptr<ItemsVolume>, std::shared_ptr<ItemsVolume>> OnActiveVolumeUpdatedFromToEvent;

    static void Describe(Type<SelectedVolumeController>& type);

    const std::shared_ptr<ItemsVolume>& GetCurrentVolume() const { return _currentVolume; }
    std::shared_ptr<ItemInstance> GetSelectedItemInstance() const override;
    InventoryPresenter* GetOperationsInventory() const { return inventoryPresenter.Get(); }

    /// Selecting the held stack again tells everyone again.
    void SetNewVolume(std::shared_ptr<ItemsVolume> newVolume);
    /// Selects the first slot of that inventory.
    void SetNewVolumeFromInventory(const Ref<InventoryPresenter>& inputInventory);
    void ThrowOneFromSelectedVolume();
    void DropOneFromSelectedVolume();
    void UseSelectedVolume();

private:
    void OnDestroy() override;
    void DropOne(bool withThrow);
    void Follow(ItemsVolume& volume);
    void StopFollowing(ItemsVolume& volume);

    std::shared_ptr<ItemsVolume> _currentVolume;
};

}  // namespace Inventory
