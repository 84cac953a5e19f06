#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/held_objects/item_handle_type.h"

namespace Scripts::Inventory {
class ItemBase;

/// Looks after a carried object while it is held.
class InventoryItemHandlerBase : public Component {
public:
    Ref<Transform> itemsParentTransform;

    static void Describe(Type<InventoryItemHandlerBase>& type);

    Transform* GetItemsParentTransform() const { return itemsParentTransform.Get(); }
    ItemBase* GetHandlingItem() const { return _handlingItem.Get(); }
    bool GetIsHandling() const { return _isHandling; }

    virtual void StartHandling(ItemBase& item);
    virtual void FinishHandling(ItemBase& item);

private:
    Ref<ItemBase> _handlingItem;
    bool _isHandling = false;
};

/// Handles any object, and moves the hand's holder to where its example stands.
class InventoryItemHandlerDefault : public InventoryItemHandlerBase {
public:
    Ref<Transform> itemsParentTransformExample;

    static void Describe(Type<InventoryItemHandlerDefault>& type);
    void StartHandling(ItemBase& item) override;
};

/// Which handler looks after objects of one way of carrying.
struct ItemHandlingMediatorPair {
    std::shared_ptr<ItemHandleType> handleType;
    Ref<InventoryItemHandlerBase> handler;

    static void Describe(Type<ItemHandlingMediatorPair>& type);
    const std::shared_ptr<ItemHandleType>& GetHandleType() const { return handleType; }
    InventoryItemHandlerBase* GetHandler() const { return handler.Get(); }
};

/// Hands a picked-up object to the handler for its way of carrying, else to the default one.
class InventoryItemHandlingMediator : public Component {
public:
    std::vector<ItemHandlingMediatorPair> itemHandlingMediatorPairs;
    Ref<InventoryItemHandlerBase> defaultHandler;

    static void Describe(Type<InventoryItemHandlingMediator>& type);

    void OnItemPickedUp(ItemBase& item);
    void OnItemReleased(ItemBase& item);
    /// The first pair's handler for the object's way of carrying; the default when none has one.
    InventoryItemHandlerBase* GetHandlerForItem(const ItemBase& item) const;
    /// The handler of the last pick-up; it stays until the next one.
    InventoryItemHandlerBase* ActiveHandler() const { return _activeHandler.Get(); }

private:
    Ref<InventoryItemHandlerBase> _activeHandler;
};
}  // namespace Scripts::Inventory
