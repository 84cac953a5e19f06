/*
 * Chooses who looks after a carried object and tells that handler when holding starts and ends.
 * The mediator compares the object's handle type with its pairs, remembers the handler it chose
 * and sends the release to the same one.
 */
#include "game/held_objects/item_handlers.h"

#include "game/held_objects/item_base.h"

namespace Scripts::Inventory {
void InventoryItemHandlerBase::Describe(Type<InventoryItemHandlerBase>& type) {
    type.Field("itemsParentTransform", &InventoryItemHandlerBase::itemsParentTransform);
}

void InventoryItemHandlerBase::StartHandling(ItemBase& item) {
    _handlingItem = item;
    _isHandling = true;
}

// Clears the state without comparing the argument with the object being handled.
void InventoryItemHandlerBase::FinishHandling(ItemBase&) {
    _handlingItem = nullptr;
    _isHandling = false;
}

void InventoryItemHandlerDefault::Describe(Type<InventoryItemHandlerDefault>& type) {
    type.Inherit<InventoryItemHandlerBase>().Field("itemsParentTransformExample",
                                                   &InventoryItemHandlerDefault::itemsParentTransformExample);
}

void InventoryItemHandlerDefault::StartHandling(ItemBase& item) {
    // The base call records the object and the flag, so an override that leaves it out would
    // report that nothing is handled.
    InventoryItemHandlerBase::StartHandling(item);
    Transform* holder = GetItemsParentTransform();
    const Transform* example = itemsParentTransformExample.Get();
    if (holder && example) holder->SetPositionAndRotation(example->Position(), example->Rotation());
}

void ItemHandlingMediatorPair::Describe(Type<ItemHandlingMediatorPair>& type) {
    type.Field("handleType", &ItemHandlingMediatorPair::handleType)
        .Field("handler", &ItemHandlingMediatorPair::handler);
}

void InventoryItemHandlingMediator::Describe(Type<InventoryItemHandlingMediator>& type) {
    type.Field("itemHandlingMediatorPairs", &InventoryItemHandlingMediator::itemHandlingMediatorPairs)
        .Field("defaultHandler", &InventoryItemHandlingMediator::defaultHandler);
}

InventoryItemHandlerBase* InventoryItemHandlingMediator::GetHandlerForItem(const ItemBase& item) const {
    // Handle types are compared by address, so two assets with equal contents differ, while an
    // object without a type matches a pair without one. The first match ends the search: if its
    // handler is empty the default is used, and a later pair of the same type is not tried.
    for (const ItemHandlingMediatorPair& pair : itemHandlingMediatorPairs)
        if (pair.GetHandleType() == item.GetHandleType())
            return pair.GetHandler() ? pair.GetHandler() : defaultHandler.Get();
    return defaultHandler.Get();
}

void InventoryItemHandlingMediator::OnItemPickedUp(ItemBase& item) {
    _activeHandler = GetHandlerForItem(item);
    if (InventoryItemHandlerBase* handler = _activeHandler.Get()) handler->StartHandling(item);
}

void InventoryItemHandlingMediator::OnItemReleased(ItemBase& item) {
    // Uses the remembered handler and does not search again, so the one that started also
    // finishes, even if the pairs or the handle type changed meanwhile.
    if (InventoryItemHandlerBase* handler = _activeHandler.Get()) handler->FinishHandling(item);
}
}  // namespace Scripts::Inventory
