#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/physics/colliders.h"
#include "engine/physics/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"
#include "game/core/toggleable.h"

namespace Scripts::Inventory {
/// Tells listeners that an object's colliders were just switched off, so that volumes which counted
/// the object forget it, though the engine reports no exit.
class ICollidersDisableEvent {
public:
    Event<> OnCollidersDisableEvent;
    /// Carries the object that holds the body.
    Event<SceneObject&> OnCollidersDisableObjectEvent;

    virtual ~ICollidersDisableEvent() = default;
};

/// A carried object's body, colliders and optional agent: all off while it is held, on again when it is
/// let go, the agent a second later. On unless a client asks it off.
class ItemPhysics : public AToggleableEnabled, public ICollidersDisableEvent {
public:
    std::vector<Ref<Collider>> colliders;
    Ref<NavigationAgent> agent;

    static constexpr float AgentDelay = 1.0f;  ///< Seconds of game time.

    static void Describe(Type<ItemPhysics>& type);

    /// The body on this object; found at once when asked for before the first frame.
    Rigidbody* GetRigidBody() const;

    // Editor commands that fill the collider list.
    void GetCollidersFromThis();
    void GetCollidersFromChildren();

protected:
    void OnFirstFrame() override;
    void OnStateChanged(bool isEnabledNewState) override;

private:
    Routine EnableAgentAfterTime();

    Ref<Rigidbody> _itemRigidBody;
    RoutineHandle _enableAgentAfterTimeRoutine;
};
}  // namespace Scripts::Inventory
