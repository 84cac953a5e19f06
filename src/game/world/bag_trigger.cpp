/*
 * Tracks which expected bodies are inside a trigger volume and raises events as their number
 * changes. Entering and leaving colliders keep two lists, one of colliders and one of bodies, so
 * that a body with several colliders counts once. A body leaves the list through TryUnregister,
 * called on exit or when its object announces that its colliders are disabled. Each change runs
 * OnDetectedBodiesUpdated, whose count TrainBagCountEvent compares with its own number.
 */
#include "game/world/bag_trigger.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "game/held_objects/item_physics.h"

namespace {
using Scripts::Inventory::ICollidersDisableEvent;

// Compares addresses, so it asks for this very body, and an empty reference matches none.
bool Holds(const std::vector<Ref<Rigidbody>>& bodies, const Rigidbody& body) {
    return std::any_of(bodies.begin(), bodies.end(),
                       [&](const Ref<Rigidbody>& listed) { return listed.Get() == &body; });
}
}  // namespace

void TrainBag::Describe(Type<TrainBag>& type) {
    type.Field("expectedBodiesInside", &TrainBag::expectedBodiesInside)
        .Field("onFilled", &TrainBag::onFilled)
        .Field("onNotFilled", &TrainBag::onNotFilled)
        .Operation("SetDetectedBodiesActive", &TrainBag::SetDetectedBodiesActive);
}

bool TrainBag::IsExpected(const Rigidbody& body) const { return Holds(expectedBodiesInside, body); }

bool TrainBag::IsDetected(const Rigidbody& body) const { return Holds(_detectedBodies, body); }

void TrainBag::OnTriggerEnter(Collider& other) {
    // Only the collider's own object counts: a child collider of a compound body is passed over.
    SceneObject& object = other.Object();
    Rigidbody* body = object.GetComponent<Rigidbody>();
    if (!body || !IsExpected(*body)) return;
    // Noted before the check for a known body, so that its second collider is on record when the
    // first one leaves. The search keeps a collider from being listed twice.
    if (std::find(_collidersInside.begin(), _collidersInside.end(), &other) == _collidersInside.end())
        _collidersInside.emplace_back(&other);
    if (IsDetected(*body)) return;
    // Reached only when the body is newly detected, which gives one subscription per stay;
    // TryUnregister ends it.
    if (auto* announcer = object.GetComponent<ICollidersDisableEvent>())
        announcer->OnCollidersDisableObjectEvent.Subscribe(*this,
                                                           [this](SceneObject& obj) { TryUnregister(obj); });
    _detectedBodies.emplace_back(body);
    OnDetectedBodiesUpdated();
}

void TrainBag::OnTriggerExit(Collider& other) {
    // The leaving collider has to go first, or HasColliderInside could find it and keep the body
    // in the bag.
    std::erase(_collidersInside, Ref<Collider>(&other));
    // A body half out, with another of its colliders still inside, is still in the bag.
    if (!HasColliderInside(other.Object())) TryUnregister(other.Object());
}

bool TrainBag::HasColliderInside(const SceneObject& object) const {
    // A collider switched off reports no exit, so only those still on count.
    return std::any_of(_collidersInside.begin(), _collidersInside.end(), [&](const Ref<Collider>& inside) {
        return inside && &inside->Object() == &object && inside->IsActiveAndEnabled();
    });
}

void TrainBag::TryUnregister(SceneObject& objectToUnregister) {
    Rigidbody* body = objectToUnregister.GetComponent<Rigidbody>();
    // A body may be reported gone by both the announcer and a later exit; the second report stops
    // here and raises nothing.
    if (!body || !IsDetected(*body)) return;
    if (auto* announcer = objectToUnregister.GetComponent<ICollidersDisableEvent>())
        announcer->OnCollidersDisableObjectEvent.Unsubscribe(*this);
    std::erase_if(_detectedBodies, [body](const Ref<Rigidbody>& listed) { return listed.Get() == body; });
    // The object's remaining colliders go with its body, and references that have become empty are
    // cleared out along the way.
    std::erase_if(_collidersInside, [&](const Ref<Collider>& inside) {
        return !inside || &inside->Object() == &objectToUnregister;
    });
    OnDetectedBodiesUpdated();
}

// The count is raised on each update, but the filled events fire only when the state flips. With
// three bodies expected, counts of 2, 3 and 2 give onFilled at 3 and onNotFilled at the last 2.
void TrainBag::OnDetectedBodiesUpdated() {
    const int count = GetDetectedBodiesCount();
    OnDetectedBodiesCountChangedToEvent.Raise(count);
    const bool filled = count == static_cast<int>(expectedBodiesInside.size());
    if (filled == _isFilled) return;
    _isFilled = filled;
    if (filled)
        onFilled.Invoke();
    else
        onNotFilled.Invoke();
}

void TrainBag::SetDetectedBodiesActive(bool activeState) {
    // Loops over a copy, because switching an object off can lead to TryUnregister, which erases
    // from _detectedBodies.
    for (const Ref<Rigidbody>& body : std::vector<Ref<Rigidbody>>(_detectedBodies))
        if (body) body->Object().SetActive(activeState);
}

void TrainBagCountEvent::Describe(Type<TrainBagCountEvent>& type) {
    type.Required("trainBag", &TrainBagCountEvent::trainBag)
        .Field("itemsCountToInvokeEvent", &TrainBagCountEvent::itemsCountToInvokeEvent)
        .Field("onCountChanged", &TrainBagCountEvent::onCountChanged)
        .Operation("InvokeIfCountRight", &TrainBagCountEvent::InvokeIfCountRight);
}

void TrainBagCountEvent::OnCreate() {
    if (TrainBag* bag = trainBag.Get())
        bag->OnDetectedBodiesCountChangedToEvent.Subscribe(*this,
                                                           [this](int count) { InvokeIfCountRight(count); });
}

void TrainBagCountEvent::OnDestroy() {
    if (TrainBag* bag = trainBag.Get()) bag->OnDetectedBodiesCountChangedToEvent.Unsubscribe(*this);
}

// Only an exact match counts, from either side: with 2 set, both a rise from 1 and a fall from 3
// invoke the event.
void TrainBagCountEvent::InvokeIfCountRight(int count) {
    if (count == itemsCountToInvokeEvent) onCountChanged.Invoke();
}
