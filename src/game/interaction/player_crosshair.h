#pragma once

#include <memory>

#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "game/core/scene_utilities.h"
#include "game/core/toggleable.h"

class Interactive;
class ItemInstance;

/// The player's view ray: what it meets each frame, where, and whether that lies within reach.
class PlayerCrosshair : public Component {
public:
    RayCastSettings rayCastSettings;

    static void Describe(Type<PlayerCrosshair>& type);
    static PlayerCrosshair* Instance();

    SceneObject* GetPointedAtObject() const { return _pointedAtObject.Get(); }
    SceneObject* GetReachablePointedAtObject() const { return _reachablePointedAtObject.Get(); }
    Vector3 GetPointedAtPosition() const { return _pointedAtPosition; }

    bool TryGetPointedAtObject(SceneObject*& object) const;
    bool TryGetReachablePointedAtObject(SceneObject*& object) const;
    /// Only the object itself is searched, not its parents or children.
    template <typename T>
    bool TryGetPointedAtObjectOfType(T*& component) const {
        return OfType(GetPointedAtObject(), component);
    }
    template <typename T>
    bool TryGetReachablePointedAtObjectOfType(T*& component) const {
        return OfType(GetReachablePointedAtObject(), component);
    }

    /// Casts the ray now; the frame does this by itself.
    void UpdatePointedAt();

private:
    void OnCreate() override;
    void OnFrame() override;

    template <typename T>
    static bool OfType(SceneObject* object, T*& component) {
        component = object ? object->GetComponent<T>() : nullptr;
        return component != nullptr;
    }

    Ref<SceneObject> _pointedAtObject;
    Ref<SceneObject> _reachablePointedAtObject;
    Vector3 _pointedAtPosition{0};

    static Static<Ref<PlayerCrosshair>> _instance;
};

/// Whatever tells which item the player holds: the selected stack of the inventory stands behind it.
class SelectedItemSource : public Component {
public:
    /// The item instance of the selected stack; null when nothing is selected.
    virtual std::shared_ptr<ItemInstance> GetSelectedItemInstance() const = 0;
};

/// Whether the player can interact now, and with what; asked many times a frame, worked out once.
class InteractionPossibilityProvider : public Component {
public:
    Ref<SelectedItemSource> selectedVolumeController;
    Ref<PlayerCrosshair> playerCrosshair;
    Ref<AToggleable> interactionSwitch;

    static void Describe(Type<InteractionPossibilityProvider>& type);

    /// Gives out the interactive thing under the crosshair even when it cannot be used now.
    bool CanInteract(Interactive*& interactive);
    bool CanInteract();
    std::shared_ptr<ItemInstance> GetInteractionItem() const;
    AToggleable* GetInteractionSwitch() const { return interactionSwitch.Get(); }
    Interactive* HoveredInteractive() const { return _hoveredInteractive.Get(); }
    void HoveredInteractive(Interactive* interactive);

private:
    void OnFrame() override { _dataUpdated = false; }
    void UpdateData();
    bool HoldsRequiredItem(const Interactive& interactive) const;

    bool _dataUpdated = false;
    bool _canInteract = false;
    Ref<Interactive> _interactive;
    Ref<Interactive> _hoveredInteractive;
};

/// A yes-or-no answer for an action, worked out at most once a frame, and no while the switch is off.
class PossibilityProvider : public AToggleableEnabled {
public:
    bool CanDoAction();
    /// Works the answer out when none is kept, whatever the switch says.
    void UpdateData();

protected:
    void OnFrame() override { _dataUpdated = false; }
    virtual bool UpdateCanDoActionStatus() = 0;

private:
    bool _dataUpdated = false;
    bool _canDoAction = false;
};

/// Shows the indicator while an interaction is possible.
class InteractionPossibilityVisualizer : public Component {
public:
    Ref<InteractionPossibilityProvider> interactionPossibilityProvider;
    Ref<SceneObject> interactionIndicator;

    static void Describe(Type<InteractionPossibilityVisualizer>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool _indicatorIsActive = false;
};
