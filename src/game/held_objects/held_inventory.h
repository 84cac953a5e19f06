#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

namespace Scripts::Inventory {
class ItemBase;

/// The hand that carries one object at a time: picking up, letting go and using what it holds.
class Inventory : public Component {
public:
    Event<ItemBase&> OnPickedUp;
    Event<ItemBase&> OnReleased;
    Event<ItemBase&> OnUsed;

    static void Describe(Type<Inventory>& type);

    ItemBase* GetCurrentItem() const { return _currentItem.Get(); }
    /// Lets go of whatever is held first; nothing happens for no object or the one already held.
    void PickUp(const Ref<ItemBase>& itemBase);
    void ReleaseCurrentItem();
    void UseCurrentItem();

private:
    Ref<ItemBase> _currentItem;
};

/// The keys that let go of and use the carried object.
class InventoryInput : public Component {
public:
    Ref<Inventory> inventory;
    Key releaseKey = Key::None;
    Key useKey = Key::None;

    static void Describe(Type<InventoryInput>& type);
    void ReleaseItem();
    void UseItem();

private:
    void OnFrame() override;
};

/// Shows its target exactly while the hand carries something.
class ShowOnlyIfInventoryFull : public Component {
public:
    Ref<Inventory> inventory;
    Ref<SceneObject> showTarget;

    static void Describe(Type<ShowOnlyIfInventoryFull>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTarget();
};
}  // namespace Scripts::Inventory
