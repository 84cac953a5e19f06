#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/type.h"

class SoundPresetBase;

namespace Scripts::Inventory {
class Inventory;
class ItemBase;

/// The sounds of a hand picking something up and letting it go.
class InventorySounds : public Component {
public:
    Ref<Inventory> inventory;
    std::shared_ptr<SoundPresetBase> pickUpSound;
    std::shared_ptr<SoundPresetBase> dropSound;

    static void Describe(Type<InventorySounds>& type);
    void PlayPickUpSound(ItemBase& item);
    void PlayDropSound(ItemBase& item);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Wired calls for when one particular object is picked up or let go.
class ItemInteractionEvents : public Component {
public:
    Ref<ItemBase> targetItem;
    Ref<Inventory> targetInventory;
    EventList<> onPickUpEvent;
    EventList<> onDropEvent;
    bool invokeOnDropOnStart = false;  ///< Runs the drop calls each time it is enabled.

    static void Describe(Type<ItemInteractionEvents>& type);
    void TryInvokeOnPickUp(ItemBase& item);
    void TryInvokeOnDropped(ItemBase& item);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A sound for using a carried object, cut short when the object is let go soon after.
class ItemInteractionSound : public Component {
public:
    Ref<ItemBase> item;
    std::shared_ptr<SoundPresetBase> interactionSound;
    float delay = 0;                     ///< Seconds.
    float maxTimeToCountAsRecent = 2.0;  ///< Seconds within which letting go stops the sound.

    static void Describe(Type<ItemInteractionSound>& type);
    /// Only while the object is held.
    void PlayInteractionSound();
    void StopSoundIfPlayedRecently();

private:
    void OnCreate() override;

    double _timeOfSoundPlayed = 0;
    Ref<AudioSource> _soundSource;
};
}  // namespace Scripts::Inventory
