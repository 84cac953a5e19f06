#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/type.h"

/// A volume that counts which of its expected bodies lie in it and says when all of them do. A body
/// counts while any collider of its own object is inside; one picked up by the hand is forgotten at
/// once, though its colliders report no exit.
class TrainBag : public Component {
public:
    Event<int> OnDetectedBodiesCountChangedToEvent;  ///< The new count, after every change.
    std::vector<Ref<Rigidbody>> expectedBodiesInside;
    EventList<> onFilled;
    EventList<> onNotFilled;

    static void Describe(Type<TrainBag>& type);

    /// Forgets the body on this object, if it was counted.
    void TryUnregister(SceneObject& objectToUnregister);
    void SetDetectedBodiesActive(bool activeState);
    int GetDetectedBodiesCount() const { return static_cast<int>(_detectedBodies.size()); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsExpected(const Rigidbody& body) const;
    bool IsDetected(const Rigidbody& body) const;
    bool HasColliderInside(const SceneObject& object) const;
    void OnDetectedBodiesUpdated();

    std::vector<Ref<Rigidbody>> _detectedBodies;  // in order of arrival, each once
    std::vector<Ref<Collider>> _collidersInside;  // those of the detected bodies' own objects
    bool _isFilled = false;
};

/// Wired calls for one particular count of a bag, reached rising or falling.
class TrainBagCountEvent : public Component {
public:
    Ref<TrainBag> trainBag;
    int itemsCountToInvokeEvent = 0;
    EventList<> onCountChanged;

    static void Describe(Type<TrainBagCountEvent>& type);
    void InvokeIfCountRight(int count);

private:
    void OnCreate() override;
    void OnDestroy() override;
};
