/*
 * Fires events when an object passes a position threshold or when a marked collider enters a
 * volume. The position trigger measures one axis every frame, compares it with that axis's
 * threshold and passes a match on to Trigger, which can also be called directly. A flag set there
 * keeps it from firing twice unless repeats are allowed. Both triggers raise the code event first,
 * then the wired list, and deactivate their own object last.
 */
#include "game/core/simple_triggers.h"

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"

void AxisToCount::Describe(Type<AxisToCount>& type) {
    type.Field("x", &AxisToCount::x).Field("y", &AxisToCount::y).Field("z", &AxisToCount::z);
}

void PositionTrigger::Describe(Type<PositionTrigger>& type) {
    type.Field("triggerMultipleTimes", &PositionTrigger::triggerMultipleTimes)
        .Field("onTriggered", &PositionTrigger::onTriggered)
        .Field("disableOnTrigger", &PositionTrigger::disableOnTrigger)
        .Required("originTransform", &PositionTrigger::originTransform)
        .Required("objectTransform", &PositionTrigger::objectTransform)
        .Field("axisToCount", &PositionTrigger::axisToCount)
        .Field("triggerPositionDifference", &PositionTrigger::triggerPositionDifference)
        .Field("greaterThan", &PositionTrigger::greaterThan)
        .Field("gizmoArrowSizeMultiplier", &PositionTrigger::gizmoArrowSizeMultiplier)
        .Operation("Trigger", &PositionTrigger::Trigger);
}

void PositionTrigger::OnFrame() {
    // The cheap exits come first: a trigger that is used up measures nothing more, and an unset
    // transform means no check in this frame.
    if (IsSpent() || !originTransform || !objectTransform) return;
    int axis = 0;
    if (axisToCount.x)
        axis = 0;
    else if (axisToCount.y)
        axis = 1;
    else if (axisToCount.z)
        axis = 2;
    else
        return;
    // Signed and in world space: with the object at x = 5 and the origin at x = 2 the difference
    // is 3. A threshold of 3 then fires with greaterThan on or off, since both comparisons include
    // equality.
    const Vector3 difference = objectTransform->Position() - originTransform->Position();
    TriggerIfDifferenceIsAccording(difference[axis], triggerPositionDifference[axis]);
}

void PositionTrigger::DrawGizmos(Gizmos& gizmos) const {
    const Vector3 origin = originTransform ? originTransform->Position() : GetTransform().Position();
    // A negative length turns the arrow round, so it points down the axis when the trigger waits
    // for small differences.
    const float length = greaterThan ? gizmoArrowSizeMultiplier : -gizmoArrowSizeMultiplier;
    const std::pair<bool, Vector3> axes[] = {
        {axisToCount.x, Maths::Right}, {axisToCount.y, Maths::Up}, {axisToCount.z, Maths::Forward}};
    for (const auto& [counted, axis] : axes)
        if (counted) gizmos.DrawArrow(origin, origin + axis * length, {1, 1, 1, 1});
}

void PositionTrigger::TriggerIfDifferenceIsAccording(float difference, float expectedDifference) {
    if (IsAccording(difference, expectedDifference)) Trigger();
}

bool PositionTrigger::IsAccording(float difference, float expectedDifference) const {
    // Every comparison with a NaN is false, so a position that is not a number never fires.
    return greaterThan ? difference >= expectedDifference : difference <= expectedDifference;
}

// The position is not looked at here, so a direct call fires wherever the object is; only the
// used-up check applies.
void PositionTrigger::Trigger() {
    if (IsSpent()) return;
    _wasTriggered = true;  // before the calls, so that one of them asking again is already too late
    OnTriggered.Raise();
    onTriggered.Invoke();
    if (disableOnTrigger) Object().SetActive(false);
}

void SimpleTrigger::Describe(Type<SimpleTrigger>& type) {
    type.Field("onTriggered", &SimpleTrigger::onTriggered)
        .Field("disableOnTrigger", &SimpleTrigger::disableOnTrigger);
}

void SimpleTrigger::OnTriggerEnter(Collider& other) {
    // The marker must be on the object of the entering collider. There is no used-up flag here, so
    // each marked entry fires again.
    if (!other.Object().GetComponent<TriggersTriggers>()) return;
    OnTriggered.Raise();
    onTriggered.Invoke();
    if (disableOnTrigger) Object().SetActive(false);
}
