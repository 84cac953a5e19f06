/*
 * Turns the pick-up, release and use of an object into events, and keeps the settings that say how
 * it is carried. While enabled it listens to the Interactive on its own object, but an interaction
 * ends in a logged warning and leaves the held state alone. That state changes in OnPickUp and
 * OnRelease.
 */
#include "game/held_objects/item_base.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/held_objects/item_physics.h"

namespace Scripts::Inventory {
void ItemUse::Describe(Type<ItemUse>& type) {
    type.Field("onUse", &ItemUse::onUse).Operation("Use", &ItemUse::Use);
}

// Listeners in code hear of the use before the wired calls run.
void ItemUse::Use() {
    OnUse.Raise();
    onUse.Invoke();
}

void ItemBase::Describe(Type<ItemBase>& type) {
    // PickUpThisItem has two overloads, so the cast selects the one without arguments for the
    // operation.
    type.Field("itemName", &ItemBase::itemName)
        .Field("itemHandleType", &ItemBase::itemHandleType)
        .Field("inHandLocalPosition", &ItemBase::inHandLocalPosition)
        .Field("inHandLocalEulerAngles", &ItemBase::inHandLocalEulerAngles)
        .Field("useScaleMultiplier", &ItemBase::useScaleMultiplier)
        .Field("inHandScaleMultiplier", &ItemBase::inHandScaleMultiplier)
        .Field("itemUse", &ItemBase::itemUse)
        .Field("handInteractAnimation", &ItemBase::handInteractAnimation)
        .Operation("PickUpThisItem", static_cast<void (ItemBase::*)()>(&ItemBase::PickUpThisItem))
        .Operation("DropThisItemFromPlayerInventory", &ItemBase::DropThisItemFromPlayerInventory)
        .Operation("OnInteractedWithItem", &ItemBase::OnInteractedWithItem);
}

void ItemBase::OnCreate() {
    // Found at creation because OnEnable needs the Interactive to subscribe to.
    _interactive = Object().GetComponent<Interactive>();
    _itemPhysics = Object().GetComponent<ItemPhysics>();
}

void ItemBase::OnEnable() {
    if (Interactive* interactive = _interactive.Get())
        interactive->OnInteraction.Subscribe(*this,
                                             [this](const InteractionData& data) { PickUpThisItem(data); });
}

void ItemBase::OnDisable() {
    if (Interactive* interactive = _interactive.Get()) interactive->OnInteraction.Unsubscribe(*this);
}

void ItemBase::PickUpThisItem(const InteractionData&) { PickUpThisItem(); }

void ItemBase::PickUpThisItem() { Log::Write(LogLevel::Warning, "Logic not finished! {Pick Up}"); }

bool ItemBase::CanPickUpOnInteraction(const InteractionData&) const { return true; }

void ItemBase::OnPickUp() {
    // During this event GetIsPickedUp still gives false, and during the release event it still
    // gives true. A listener must go by the event itself and not by the flag.
    OnPickUpEvent.Raise();
    _isPickedUp = true;
}

void ItemBase::OnRelease() {
    OnReleaseEvent.Raise();
    _isPickedUp = false;
}

void ItemBase::OnInteractedWithItem() { OnInteractedWithItemEvent.Raise(*this); }
}  // namespace Scripts::Inventory
