/*
 * Turns wishes about the cursor into two game-wide switches, one for its lock and one for its
 * visibility, whose OnStateChanged hands the outcome to Input. The components here file a wish
 * under their own identity with SetEnabled(value, *this) and take it back with
 * DiscardClientRequests. They look each switch up through Instance() and skip it when it is null,
 * so a scene also runs without them.
 */
#include "game/interaction/cursor_switches.h"

#include "engine/scene/application.h"
#include "game/core/single_instance.h"

namespace {
// A switch meant only for machines with a mouse touches the cursor there, and when trying things out.
bool TouchesTheCursor(bool pcOnly) { return !pcOnly || Application::InEditor(); }
}  // namespace

Static<Ref<CursorLocked>> CursorLocked::_instance;

void CursorLocked::Describe(Type<CursorLocked>& type) {
    type.Inherit<AToggleableEnabled>()
        .Field("pcOnly", &CursorLocked::pcOnly)
        .Field("modeWhenUnLocked", &CursorLocked::modeWhenUnLocked)
        .Operation("SetLocked", &CursorLocked::SetLocked);
}

CursorLocked* CursorLocked::Instance() { return _instance->Get(); }

void CursorLocked::OnCreate() { BecomePersistentInstance(_instance, *this); }

// Names no client, so a call through here shares one wish with the input mode's own call: the
// later of the two replaces the earlier.
void CursorLocked::SetLocked(bool isLocked) { SetEnabled(isLocked); }

void CursorLocked::OnStateChanged(bool newState) {
    // Unlocked need not mean free: with modeWhenUnLocked at Confined the cursor still stays inside
    // the window.
    if (TouchesTheCursor(pcOnly))
        Input::SetCursorLockMode(newState ? CursorLockMode::Locked : modeWhenUnLocked);
}

Static<Ref<CursorVisible>> CursorVisible::_instance;

void CursorVisible::Describe(Type<CursorVisible>& type) {
    type.Inherit<AToggleableDisabled>()
        .Field("pcOnly", &CursorVisible::pcOnly)
        .Operation("SetVisible", &CursorVisible::SetVisible);
}

CursorVisible* CursorVisible::Instance() { return _instance->Get(); }

void CursorVisible::OnCreate() { BecomePersistentInstance(_instance, *this); }

void CursorVisible::SetVisible(bool isVisible) { SetEnabled(isVisible); }

void CursorVisible::OnStateChanged(bool newState) {
    if (TouchesTheCursor(pcOnly)) Input::SetCursorVisible(newState);
}

void CursorChanger::CursorState::Describe(Type<CursorState>& type) {
    type.Field("isVisible", &CursorState::isVisible).Field("isLocked", &CursorState::isLocked);
}

void CursorChanger::Describe(Type<CursorChanger>& type) {
    type.Field("disableSetOnStart", &CursorChanger::disableSetOnStart)
        .Field("visibleState", &CursorChanger::visibleState)
        .Field("isLockedState", &CursorChanger::isLockedState)
        .Operation("SetCursorVisible", &CursorChanger::SetCursorVisible)
        .Operation("SetIsLocked", &CursorChanger::SetIsLocked)
        .Operation("SetCursor", static_cast<void (CursorChanger::*)(CursorState)>(&CursorChanger::SetCursor));
}

void CursorChanger::SetCursorVisible(bool isVisible) {
    if (CursorVisible* cursor = CursorVisible::Instance()) cursor->SetEnabled(isVisible, *this);
}

void CursorChanger::SetIsLocked(bool isLocked) {
    if (CursorLocked* cursor = CursorLocked::Instance()) cursor->SetEnabled(isLocked, *this);
}

void CursorChanger::SetCursor(bool isVisible, bool isLocked) {
    SetCursorVisible(isVisible);
    SetIsLocked(isLocked);
}

// The switches register in their OnCreate, so asking only now does not depend on which component
// was created first.
void CursorChanger::OnFirstFrame() {
    if (!disableSetOnStart) SetCursor(visibleState, isLockedState);
}

// The switches outlive the scene, so a wish left behind would go on steering the cursor. Merely
// disabling this component keeps its wish.
void CursorChanger::OnDestroy() {
    if (CursorVisible* cursor = CursorVisible::Instance()) cursor->DiscardClientRequests(*this);
    if (CursorLocked* cursor = CursorLocked::Instance()) cursor->DiscardClientRequests(*this);
}

void CursorFreeWhileShown::OnEnable() {
    if (CursorVisible* cursor = CursorVisible::Instance()) cursor->SetEnabled(true, *this);
    if (CursorLocked* cursor = CursorLocked::Instance()) cursor->SetEnabled(false, *this);
}

void CursorFreeWhileShown::OnDisable() {
    // Withdraws rather than asking for the opposite, so the cursor returns to whatever the
    // remaining wishes give.
    if (CursorVisible* cursor = CursorVisible::Instance()) cursor->DiscardClientRequests(*this);
    if (CursorLocked* cursor = CursorLocked::Instance()) cursor->DiscardClientRequests(*this);
}
