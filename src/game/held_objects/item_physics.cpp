/*
 * Switches an object's body, listed colliders and navigation agent as one on/off state.
 * OnStateChanged applies the state at once, except that the agent comes back through a delayed
 * routine. The handle of that routine lets the next change cancel a wake-up still waiting.
 */
#include "game/held_objects/item_physics.h"

#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Scripts::Inventory {
void ItemPhysics::Describe(Type<ItemPhysics>& type) {
    type.Inherit<AToggleableEnabled>()
        .Field("colliders", &ItemPhysics::colliders)
        .Field("agent", &ItemPhysics::agent)
        .Operation("GetCollidersFromThis", &ItemPhysics::GetCollidersFromThis)
        .Operation("GetCollidersFromChildren", &ItemPhysics::GetCollidersFromChildren);
}

Rigidbody* ItemPhysics::GetRigidBody() const {
    if (Rigidbody* body = _itemRigidBody.Get()) return body;
    return Object().GetComponent<Rigidbody>();
}

void ItemPhysics::GetCollidersFromThis() {
    if (!Application::InEditor()) return;
    colliders.clear();
    for (Collider* collider : Object().GetComponents<Collider>()) colliders.emplace_back(collider);
}

void ItemPhysics::GetCollidersFromChildren() {
    if (!Application::InEditor()) return;
    // Clears the list and adds this object's own colliders, so it must run before the children are
    // added.
    GetCollidersFromThis();
    // A work list takes the place of recursion: each object taken off it adds its children, until
    // the whole tree is covered.
    std::vector<Transform*> pending(GetTransform().Children());
    while (!pending.empty()) {
        Transform* child = pending.back();
        pending.pop_back();
        for (Collider* collider : child->Object().GetComponents<Collider>()) colliders.emplace_back(collider);
        pending.insert(pending.end(), child->Children().begin(), child->Children().end());
    }
}

void ItemPhysics::OnFirstFrame() {
    _itemRigidBody = Object().GetComponent<Rigidbody>();
    if (!_itemRigidBody) Log::Error("{} has no Rigidbody on its object", Component::Describe());
    AToggleableEnabled::OnFirstFrame();
}

void ItemPhysics::OnStateChanged(bool isEnabledNewState) {
    // An object let go and picked up again 0.4 seconds later still has a wake-up due at 1 second;
    // left running, it would switch the agent on in the hand.
    if (_enableAgentAfterTimeRoutine) {
        StopRoutine(_enableAgentAfterTimeRoutine);
        _enableAgentAfterTimeRoutine = {};
    }
    if (Rigidbody* body = GetRigidBody()) body->isKinematic = !isEnabledNewState;
    if (NavigationAgent* navigationAgent = agent.Get()) {
        if (!isEnabledNewState) {
            navigationAgent->SetEnabled(false);
        } else {
            // Ends the other routines of this component too, so one started here for another
            // purpose would not survive a release.
            StopAllRoutines();
            _enableAgentAfterTimeRoutine = StartRoutine(EnableAgentAfterTime());
        }
    }
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->SetEnabled(isEnabledNewState);
    if (!isEnabledNewState) {
        // Raised after the loop, so that listeners find the listed colliders already off.
        OnCollidersDisableEvent.Raise();
        OnCollidersDisableObjectEvent.Raise(Object());
    }
}

Routine ItemPhysics::EnableAgentAfterTime() {
    co_await Seconds(AgentDelay);
    // The wait is over, so the handle is emptied and a later change does not try to stop this
    // routine.
    _enableAgentAfterTimeRoutine = {};
    if (Rigidbody* body = GetRigidBody()) {
        // Drops what is left of the throw or fall, so that the agent starts from rest.
        body->SetVelocity(Vector3(0));
        body->SetAngularVelocity(Vector3(0));
    }
    if (NavigationAgent* navigationAgent = agent.Get()) navigationAgent->SetEnabled(true);
}
}  // namespace Scripts::Inventory
