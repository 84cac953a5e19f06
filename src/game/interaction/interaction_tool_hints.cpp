/*
 * Finds the hint for a tool kind, shows its text together with a waypoint on its target, and
 * clears both after a set time. Both ways of asking for a hint end in one routine that presents,
 * waits and then presents nothing. A new hint stops the earlier routine first, so an old countdown
 * can't wipe a newer hint.
 */
#include "game/interaction/interaction_tool_hints.h"

#include "game/world/waypoints.h"

void RightToolHintData::Describe(Type<RightToolHintData>& type) {
    type.Field("itemType", &RightToolHintData::itemType)
        .Field("hintText", &RightToolHintData::hintText)
        .Field("highlightTarget", &RightToolHintData::highlightTarget);
}

Static<Ref<InteractionToolHints>> InteractionToolHints::_instance;

void InteractionToolHints::Describe(Type<InteractionToolHints>& type) {
    type.Field("hints", &InteractionToolHints::hints)
        .Field("rightToolWaypointPlacer", &InteractionToolHints::rightToolWaypointPlacer)
        .Field("waypointShowTime", &InteractionToolHints::waypointShowTime, {.min = 0})
        .Field("hintText", &InteractionToolHints::hintText)
        .Operation("ShowHintForInteractionItemType", &InteractionToolHints::ShowHintForInteractionItemType)
        .Operation("ShowHint", &InteractionToolHints::ShowHint);
}

InteractionToolHints* InteractionToolHints::Instance() { return _instance->Get(); }

void InteractionToolHints::OnCreate() { *_instance = this; }

void InteractionToolHints::ShowHintForInteractionItemType(
    const std::shared_ptr<InteractionItemType>& expectedType) {
    // Kinds match by pointer, so two assets with equal contents still differ. The first match in
    // list order wins, and later hints for the same kind are not reached.
    for (const RightToolHintData& hint : hints)
        if (hint.itemType == expectedType) {
            ShowHint(hint);
            return;
        }
}

void InteractionToolHints::ShowHint(const RightToolHintData& hintData) {
    // An earlier hint ends here without clearing: the new one takes its place at once.
    StopAllRoutines();
    StartRoutine(ShowHintRoutine(hintData));
}

// The hint is taken by value because the routine outlives the call that started it, and a
// reference might not last until it runs.
Routine InteractionToolHints::ShowHintRoutine(RightToolHintData hintData) {
    Present(hintData.hintText, hintData.GetHighlightTarget());
    co_await Seconds(waypointShowTime);
    Present({}, nullptr);
}

void InteractionToolHints::Present(const std::string& text, Transform* target) {
    // Text and waypoint are each optional, and a missing one doesn't hold back the other.
    if (hintText) hintText->SetText(text);
    if (rightToolWaypointPlacer) rightToolWaypointPlacer->SetWaypointTarget(target);
}
