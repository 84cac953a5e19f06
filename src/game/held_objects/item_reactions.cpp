/*
 * Answers the pick-up, release and use of carried objects with sounds and wired calls. Two of the
 * components listen to an inventory while they are enabled: one plays for whatever the hand takes
 * or drops, the other passes on events about its one target. The third listens to the object
 * itself, and remembers the source and time of its last sound so that a release soon after can
 * stop it.
 */
#include "game/held_objects/item_reactions.h"

#include "engine/scene/time.h"
#include "game/audio/sound_presets.h"
#include "game/audio/sounds_player.h"
#include "game/held_objects/held_inventory.h"
#include "game/held_objects/item_base.h"

namespace Scripts::Inventory {
namespace {
// An unset sound means silence, so either field of InventorySounds may stay empty.
void Play(const std::shared_ptr<SoundPresetBase>& sound) {
    if (sound) sound->TryPlay();
}
}  // namespace

void InventorySounds::Describe(Type<InventorySounds>& type) {
    type.Required("inventory", &InventorySounds::inventory)
        .Field("pickUpSound", &InventorySounds::pickUpSound)
        .Field("dropSound", &InventorySounds::dropSound);
}

void InventorySounds::OnEnable() {
    if (Inventory* hand = inventory.Get()) {
        hand->OnPickedUp.Subscribe(*this, [this](ItemBase& item) { PlayPickUpSound(item); });
        hand->OnReleased.Subscribe(*this, [this](ItemBase& item) { PlayDropSound(item); });
    }
}

// Takes back both subscriptions of OnEnable, so that a disabled component stays silent and
// enabling it again starts afresh.
void InventorySounds::OnDisable() {
    if (Inventory* hand = inventory.Get()) {
        hand->OnPickedUp.Unsubscribe(*this);
        hand->OnReleased.Unsubscribe(*this);
    }
}

void InventorySounds::PlayPickUpSound(ItemBase&) { Play(pickUpSound); }

void InventorySounds::PlayDropSound(ItemBase&) { Play(dropSound); }

void ItemInteractionEvents::Describe(Type<ItemInteractionEvents>& type) {
    type.Required("targetItem", &ItemInteractionEvents::targetItem)
        .Required("targetInventory", &ItemInteractionEvents::targetInventory)
        .Field("onPickUpEvent", &ItemInteractionEvents::onPickUpEvent)
        .Field("onDropEvent", &ItemInteractionEvents::onDropEvent)
        .Field("invokeOnDropOnStart", &ItemInteractionEvents::invokeOnDropOnStart);
}

void ItemInteractionEvents::OnEnable() {
    if (Inventory* hand = targetInventory.Get()) {
        hand->OnPickedUp.Subscribe(*this, [this](ItemBase& item) { TryInvokeOnPickUp(item); });
        hand->OnReleased.Subscribe(*this, [this](ItemBase& item) { TryInvokeOnDropped(item); });
    }
    // Runs without asking whether the target is held at that moment, and even when no inventory is
    // set.
    if (invokeOnDropOnStart) onDropEvent.Invoke();
}

void ItemInteractionEvents::OnDisable() {
    if (Inventory* hand = targetInventory.Get()) {
        hand->OnPickedUp.Unsubscribe(*this);
        hand->OnReleased.Unsubscribe(*this);
    }
}

void ItemInteractionEvents::TryInvokeOnPickUp(ItemBase& item) {
    // Compares addresses, so another object with the same name does not count, and an unset target
    // matches nothing.
    if (&item == targetItem.Get()) onPickUpEvent.Invoke();
}

void ItemInteractionEvents::TryInvokeOnDropped(ItemBase& item) {
    if (&item == targetItem.Get()) onDropEvent.Invoke();
}

void ItemInteractionSound::Describe(Type<ItemInteractionSound>& type) {
    type.Required("item", &ItemInteractionSound::item)
        .Field("interactionSound", &ItemInteractionSound::interactionSound)
        .Field("delay", &ItemInteractionSound::delay, {.min = 0})
        .Field("maxTimeToCountAsRecent", &ItemInteractionSound::maxTimeToCountAsRecent)
        .Operation("PlayInteractionSound", &ItemInteractionSound::PlayInteractionSound)
        .Operation("StopSoundIfPlayedRecently", &ItemInteractionSound::StopSoundIfPlayedRecently);
}

void ItemInteractionSound::OnCreate() {
    if (ItemBase* target = item.Get()) {
        target->OnInteractedWithItemEvent.Subscribe(*this, [this](ItemBase&) { PlayInteractionSound(); });
        target->OnReleaseEvent.Subscribe(*this, [this] { StopSoundIfPlayedRecently(); });
    }
}

void ItemInteractionSound::PlayInteractionSound() {
    const ItemBase* target = item.Get();
    // The object can announce an interaction while it lies in the world, so the held state is
    // checked here.
    if (!target || !target->GetIsPickedUp()) return;
    // Replaces the source remembered before, so after several quick uses a release stops only the
    // latest sound.
    _soundSource = SoundsPlayer::TryPlaySound(interactionSound.get(), Vector3(0), nullptr, delay);
    // Counts from the request and not from when the sound is heard: with a delay of 0.5 and a
    // limit of 2, letting go stops it during its first 1.5 seconds.
    _timeOfSoundPlayed = Time::GameTime();
}

void ItemInteractionSound::StopSoundIfPlayedRecently() {
    // An age equal to the limit still counts as recent: with a limit of 2, a release after 2
    // seconds stops the sound and one after 2.1 does not. The stored time starts at 0, so an early
    // release can pass this test before anything was played; the source is then empty and nothing
    // happens.
    if (Time::GameTime() - _timeOfSoundPlayed > maxTimeToCountAsRecent) return;
    if (AudioSource* source = _soundSource.Get()) source->Stop();
}
}  // namespace Scripts::Inventory
