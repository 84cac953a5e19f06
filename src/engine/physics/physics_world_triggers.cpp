// The physics world's trigger reports: which pairs touch after a step, and who hears of it.
#include <functional>
#include <map>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_state.h"
#include "engine/physics/rigidbody.h"

// Takes out the pairs with this collider on either side of the key. No exit is reported for them,
// since ReportTriggers finds exits by going through _pairs.
void PhysicsWorld::ForgetPairs(const Collider& collider) {
    std::erase_if(_pairs, [&](const auto& entry) {
        return entry.first.first == collider._serial || entry.first.second == collider._serial;
    });
}

// The test runs one way only, from a capsule with a motor to what lies under its object, so
// ReportTriggers asks it both ways round.
bool PhysicsWorld::IsPartOfMotor(const Collider& capsule, const Collider& other) {
    return capsule._motor && IsUnder(other, capsule.Object());
}

// A pair needs at least one collider that passes this test. A collider without a state does not
// pass.
bool PhysicsWorld::CountsAsBody(const Collider& collider) {
    return collider._state && (collider._state->body || collider._state->role == ColliderRole::Driven);
}

namespace {
/// Gathers what touches one trigger; a still trigger meets only what moves.
struct TriggerContacts : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* trigger;
    Collider* self;
    std::function<bool(int tag)> meets;
    std::vector<Collider*> touching;

    TriggerContacts(const btCollisionObject* object, Collider* collider, std::function<bool(int)> filter)
        : trigger(object), self(collider), meets(std::move(filter)) {}

    // This replaces Bullet's own test of filter groups and masks, so those have no say in which
    // objects a trigger meets.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != trigger && meets(object->getUserIndex());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int index0,
                             const btCollisionObjectWrapper* second, int, int index1) override {
        // Bullet also hands over points that are close but still apart: a distance of 0.01 is
        // passed over, while 0 or -0.01 counts as touching.
        if (point.getDistance() > 0) return 0;
        // The trigger can come as either of the two objects, so the other side, and the index that
        // goes with it, is picked by comparing.
        const bool selfFirst = first->getCollisionObject() == trigger;
        const btCollisionObjectWrapper* other = selfFirst ? second : first;
        Collider* collider = PhysicsWorld::ColliderOf(other, selfFirst ? index1 : index0);
        if (collider && collider != self) AddUnique(touching, collider);
        return 0;
    }
};
}  // namespace

// Gathers the pairs that touch now, compares them with those kept from the last call, and only
// then runs handlers. If _pairs holds (1,2) and (1,3), and now (1,3) and (1,4) touch, then (1,2)
// exits, (1,4) enters and (1,3) is not reported.
void PhysicsWorld::ReportTriggers() {
    std::map<PairKey, TriggerPair> now;
    for (Collider* trigger : _colliders) {
        const ColliderState& state = *trigger->_state;
        if (!trigger->isTrigger || !state.object || !trigger->IsActiveAndEnabled()) continue;
        const bool moving = CountsAsBody(*trigger);
        TriggerContacts contacts(state.object.get(), trigger, [moving](int tag) {
            return moving || tag == MovingColliderTag || tag == BodyTag;
        });
        // Bullet passes over a pair of which neither side is awake, so a trigger is woken for its own
        // test: else bodies come to rest inside it would seem to leave.
        const int activation = state.object->getActivationState();
        // Forced, because Bullet's plain setter ignores the change for an object whose sleeping is
        // disabled. The old state is put back after the test.
        state.object->forceActivationState(ACTIVE_TAG);
        _bullet->world.contactTest(state.object.get(), contacts);
        state.object->forceActivationState(activation);
        for (Collider* other : contacts.touching) {
            if (!other->IsActiveAndEnabled() || !other->_state) continue;
            if (!CountsAsBody(*trigger) && !CountsAsBody(*other)) continue;
            if (state.body && state.body == other->_state->body) continue;  // one body's own colliders
            if (IsPartOfMotor(*trigger, *other) || IsPartOfMotor(*other, *trigger)) continue;
            // The trigger hears first; of two triggers, the one that joined first.
            const bool swap = other->isTrigger && other->_serial < trigger->_serial;
            Collider* a = swap ? other : trigger;
            Collider* b = swap ? trigger : other;
            // Two triggers can find each other, once from each side. Serials 4 and 7 give the key
            // (4,7) both times, so the second emplace changes nothing and the pair is reported
            // once.
            now.emplace(PairKey{a->_serial, b->_serial}, TriggerPair{a, b});
        }
    }
    std::vector<TriggerPair> exits, enters;
    for (const auto& [key, pair] : _pairs)
        if (!now.contains(key)) exits.push_back(pair);
    for (const auto& [key, pair] : now)
        if (!_pairs.contains(key)) enters.push_back(pair);
    // The new pairs are in place before a handler runs, so a ForgetPairs that a handler causes
    // works on the current map, while the loops below go through lists of their own.
    _pairs = std::move(now);
    for (const TriggerPair& pair : exits) Report(pair, false);
    for (const TriggerPair& pair : enters) Report(pair, true);
}

void PhysicsWorld::Report(const TriggerPair& pair, bool enter) {
    // A collider switched off or on its way out reports nothing, not even its exit.
    auto live = [&] {
        return pair.a && pair.b && pair.a->IsActiveAndEnabled() && pair.b->IsActiveAndEnabled();
    };
    auto tell = [&](Collider& self, Collider& other) {
        // The collider's object hears first, then the object of its body; where they are the same,
        // AddUnique keeps it from hearing twice.
        std::vector<SceneObject*> objects{&self.Object()};
        if (self._state && self._state->body) AddUnique(objects, &self._state->body->Object());
        for (SceneObject* object : objects) {
            std::vector<Component*> components;
            for (const auto& component : object->Components()) components.push_back(component.get());
            for (Component* component : components) {
                // Asked again before each component, as the handler before it may have switched
                // off or removed either collider.
                if (!live()) return;
                if (!component->IsActiveAndEnabled()) continue;
                if (enter)
                    component->OnTriggerEnter(other);
                else
                    component->OnTriggerExit(other);
            }
        }
    };
    if (!live()) return;
    tell(*pair.a, *pair.b);
    tell(*pair.b, *pair.a);
}
