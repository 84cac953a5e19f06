#pragma once

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/render/gizmos.h"
#include "engine/scene/component.h"
#include "engine/scene/event_list.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"

/// Which of the three axes count; only the first one set, in the order x, y, z, is used.
struct AxisToCount {
    bool x = false;
    bool y = false;
    bool z = false;

    static void Describe(Type<AxisToCount>& type);
};

/// Fires once a watched object has moved far enough from an origin along one axis.
class PositionTrigger : public Component, public GizmoDrawer {
public:
    Event<> OnTriggered;

    bool triggerMultipleTimes = false;  ///< Fires in every frame the condition holds, not only the first.
    EventList<> onTriggered;
    bool disableOnTrigger = false;  ///< Deactivates its own object after firing.
    Ref<Transform> originTransform;
    Ref<Transform> objectTransform;
    AxisToCount axisToCount;
    Vector3 triggerPositionDifference{0};  ///< The threshold on each axis.
    bool greaterThan = false;              ///< Fires at or above the threshold, else at or below it.
    float gizmoArrowSizeMultiplier = 1;

    static void Describe(Type<PositionTrigger>& type);

    void Trigger();
    void TriggerIfDifferenceIsAccording(float difference, float expectedDifference);
    bool WasTriggered() const { return _wasTriggered; }
    /// An arrow from the origin along each counted axis, the way the watched object must go.
    void DrawGizmos(Gizmos& gizmos) const override;

private:
    void OnFrame() override;
    bool IsSpent() const { return _wasTriggered && !triggerMultipleTimes; }
    bool IsAccording(float difference, float expectedDifference) const;

    bool _wasTriggered = false;
};

/// Marks a collider that sets off simple triggers.
class TriggersTriggers : public Component {};

/// Fires each time a collider marked as setting off triggers comes into its volume.
class SimpleTrigger : public Component {
public:
    Event<> OnTriggered;

    EventList<> onTriggered;
    bool disableOnTrigger = false;  ///< Deactivates its own object after firing.

    static void Describe(Type<SimpleTrigger>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};
