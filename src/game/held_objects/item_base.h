#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/type.h"
#include "game/core/config_assets.h"
#include "game/held_objects/item_handle_type.h"
#include "game/interaction/interactive.h"

namespace Scripts::Inventory {
class ItemPhysics;

/// What using a carried object does: its wired calls.
class ItemUse : public Component {
public:
    Event<> OnUse;
    EventList<> onUse;

    static void Describe(Type<ItemUse>& type);
    void Use();
};

/// An object the player can carry: how it sits in the hand and what using it does. Its object also
/// carries an Interactive and an ItemPhysics.
class ItemBase : public Component {
public:
    Event<ItemBase&> OnInteractedWithItemEvent;
    Event<> OnPickUpEvent;
    Event<> OnReleaseEvent;
    std::string itemName;
    std::shared_ptr<ItemHandleType> itemHandleType;
    Vector3 inHandLocalPosition{0};
    Vector3 inHandLocalEulerAngles{0};  ///< Degrees.
    bool useScaleMultiplier = false;
    float inHandScaleMultiplier = 1;
    Ref<ItemUse> itemUse;
    std::shared_ptr<AnimationNameContainer> handInteractAnimation;

    static void Describe(Type<ItemBase>& type);

    const std::shared_ptr<ItemHandleType>& GetHandleType() const { return itemHandleType; }
    Vector3 InHandLocalPosition() const { return inHandLocalPosition; }
    Vector3 InHandLocalEulerAngles() const { return inHandLocalEulerAngles; }
    bool UseScaleMultiplier() const { return useScaleMultiplier; }
    float InHandScaleMultiplier() const { return inHandScaleMultiplier; }
    ItemUse* GetUse() const { return itemUse.Get(); }
    const std::shared_ptr<AnimationNameContainer>& GetHandInteractAnimation() const {
        return handInteractAnimation;
    }
    ItemPhysics* GetItemPhysics() const { return _itemPhysics.Get(); }
    bool GetIsPickedUp() const { return _isPickedUp; }

    /// Picking up is wired to the held-object inventory instead; this only says so.
    void PickUpThisItem(const InteractionData& data);
    void PickUpThisItem();
    bool CanPickUpOnInteraction(const InteractionData& data) const;
    void DropThisItemFromPlayerInventory() {}

    /// Announces the pick-up, then counts as held.
    void OnPickUp();
    /// Announces the release, then counts as lying in the world.
    void OnRelease();
    void OnInteractedWithItem();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Interactive> _interactive;
    Ref<ItemPhysics> _itemPhysics;
    bool _isPickedUp = false;
};
}  // namespace Scripts::Inventory
