/*
 * Returns an object to its original place once it has been left alone for long enough. The place
 * is read from the object at creation or comes from the fields as set. Pick-up and release events,
 * heard while this component is enabled, stop and restart a clock that OnFrame advances, and when
 * time is up the distance decides whether the object moves.
 */
#include "game/held_objects/item_teleporter.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/held_objects/item_base.h"

namespace Scripts::Inventory {
void ItemToOriginalPlaceTeleporter::Describe(Type<ItemToOriginalPlaceTeleporter>& type) {
    type.Required("item", &ItemToOriginalPlaceTeleporter::item)
        .Field("inactiveTimeBeforeTeleport", &ItemToOriginalPlaceTeleporter::inactiveTimeBeforeTeleport,
               {.min = 0})
        .Field("dontTeleportIfInRadius", &ItemToOriginalPlaceTeleporter::dontTeleportIfInRadius)
        .Field("dontTakeOriginalValuesOnAwake", &ItemToOriginalPlaceTeleporter::dontTakeOriginalValuesOnAwake)
        .Field("originalPosition", &ItemToOriginalPlaceTeleporter::originalPosition)
        .Field("originalEulerAngles", &ItemToOriginalPlaceTeleporter::originalEulerAngles)
        .Operation("ResetInactiveTime", &ItemToOriginalPlaceTeleporter::ResetInactiveTime)
        .Operation("TeleportItemBack", &ItemToOriginalPlaceTeleporter::TeleportItemBack);
}

void ItemToOriginalPlaceTeleporter::OnCreate() {
    const ItemBase* target = item.Get();
    // With the switch on, the position and angles entered in the fields stay; otherwise the
    // object's placement at this moment overwrites them.
    if (dontTakeOriginalValuesOnAwake || !target) return;
    originalPosition = target->GetTransform().Position();
    originalEulerAngles = target->GetTransform().EulerAngles();
}

void ItemToOriginalPlaceTeleporter::OnEnable() {
    if (ItemBase* target = item.Get()) {
        target->OnPickUpEvent.Subscribe(*this, [this] { SetAsPickedUp(); });
        target->OnReleaseEvent.Subscribe(*this, [this] { SetAsNotPickedUp(); });
    }
}

void ItemToOriginalPlaceTeleporter::OnDisable() {
    if (ItemBase* target = item.Get()) {
        target->OnPickUpEvent.Unsubscribe(*this);
        target->OnReleaseEvent.Unsubscribe(*this);
    }
}

void ItemToOriginalPlaceTeleporter::SetAsPickedUp() {
    _itemPickedUp = true;
    // The clock stands still while the object is held, so this zero lasts until the release and
    // the full wait begins there.
    _timeSinceInteraction = 0;
}

void ItemToOriginalPlaceTeleporter::SetAsNotPickedUp() { _itemPickedUp = false; }

void ItemToOriginalPlaceTeleporter::ResetInactiveTime() { _timeSinceInteraction = 0; }

void ItemToOriginalPlaceTeleporter::OnFrame() {
    const ItemBase* target = item.Get();
    if (_itemPickedUp || !target) return;
    _timeSinceInteraction += Time::DeltaTime();
    // With a limit of 2 and frames of 0.5 seconds, the fourth frame reaches 2.0 and goes on. A
    // limit of 0 lets each frame through.
    if (_timeSinceInteraction < inactiveTimeBeforeTeleport) return;
    // Reset before the distance test, so that an object still near its place waits another full
    // period and is not measured on each frame.
    _timeSinceInteraction = 0;
    // The comparison is strict: an object exactly at the radius stays, and a radius of 0 sends it
    // back from any other position.
    if (glm::distance(target->GetTransform().Position(), originalPosition) > dontTeleportIfInRadius)
        TeleportItemBack();
}

// Called as an operation, it moves the object at once, whatever the clock and the radius say, and
// leaves the clock running.
void ItemToOriginalPlaceTeleporter::TeleportItemBack() {
    if (ItemBase* target = item.Get())
        target->GetTransform().SetPositionAndRotation(originalPosition, Maths::Euler(originalEulerAngles));
}
}  // namespace Scripts::Inventory
