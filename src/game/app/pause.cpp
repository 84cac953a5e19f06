/*
 * Keeps one game-wide pause switch and spreads its changes. The manager's toggle holds the state:
 * its activity sets the time scale, and its toggles go out through a static event that the panel
 * and the player controls listen to. The mediator and the scene-start component change the switch
 * through the manager instance, while the key presses the interface's buttons instead. Listeners
 * hear changes, not the present state, so a component that needs the state at its start has to ask
 * for it.
 */
#include "game/app/pause.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "game/app/player_data.h"
#include "game/app/player_input.h"
#include "game/app/view_setup_controller.h"
#include "game/core/single_instance.h"
#include "game/interaction/cursor_switches.h"

Static<Ref<PauseManager>> PauseManager::_instance;

void PauseManager::Describe(Type<PauseManager>& type) {
    type.Required("pauseToggle", &PauseManager::pauseToggle);
}

PauseManager* PauseManager::Instance() { return _instance->Get(); }

// Reads as not paused when there is no manager or its toggle is gone.
bool PauseManager::IsPaused() {
    PauseManager* manager = Instance();
    return manager && manager->pauseToggle && manager->pauseToggle->IsEnabled();
}

Event<bool>& PauseManager::OnPausedToggledEvent() {
    static Static<Event<bool>> event;
    return *event;
}

void PauseManager::OnCreate() {
    // A manager that does not become the instance stops here, so its own toggle drives neither the
    // time scale nor the event.
    if (!BecomePersistentInstance(_instance, *this)) return;
    pauseToggle->OnIsActiveUpdatedEvent.Subscribe(*this, [this] { UpdateTimeScale(); });
    pauseToggle->OnToggledEvent.Subscribe(*this, [](bool paused) { OnPausedToggledEvent().Raise(paused); });
    // The switch may already be on, and the subscriptions report changes, not the state it starts
    // in.
    UpdateTimeScale();
}

// Writes exactly 0 or 1, so resuming gives 1 whatever scale was set before the pause.
void PauseManager::UpdateTimeScale() { Time::SetTimeScale(pauseToggle->IsEnabled() ? 0.f : 1.f); }

void PauseMediator::Describe(Type<PauseMediator>& type) {
    type.Operation("TogglePauseState", &PauseMediator::TogglePauseState)
        .Operation("SetPauseEnabled", &PauseMediator::SetPauseEnabled);
}

void PauseMediator::TogglePauseState() {
    if (PauseManager* manager = PauseManager::Instance()) manager->PauseToggle()->Toggle();
}

void PauseMediator::SetPauseEnabled(bool paused) {
    if (PauseManager* manager = PauseManager::Instance()) manager->PauseToggle()->SetEnabled(paused);
}

void PausePanel::Describe(Type<PausePanel>& type) { type.Field("pausePanel", &PausePanel::pausePanel); }

void PausePanel::OnCreate() {
    PauseManager::OnPausedToggledEvent().Subscribe(*this, [this](bool paused) {
        if (pausePanel) pausePanel->SetActive(paused);
    });
}

void UnPauseOnAwake::OnCreate() {
    if (PauseManager* manager = PauseManager::Instance()) manager->PauseToggle()->Disable();
}

void PauseKeyInput::Describe(Type<PauseKeyInput>& type) {
    type.Field("pauseKey", &PauseKeyInput::pauseKey)
        .Required("pauseButton", &PauseKeyInput::pauseButton)
        .Required("closeButton", &PauseKeyInput::closeButton);
}

bool PauseKeyInput::CustomViewApplied() {
    const ViewSetupController* views = ViewSetupController::Instance();
    return views && views->IsCustomSetupApplied();
}

// Resuming is tested first, so an open view does not block it. If the key closed a view earlier in
// this frame, CustomViewApplied() is already false but _viewWasApplied is still true, and the
// press does not pause.
void PauseKeyInput::OnFrame() {
    if (!Input::GetKeyDown(pauseKey)) return;
    if (PauseManager::IsPaused())
        closeButton->Press();
    else if (!_viewWasApplied && !CustomViewApplied())
        pauseButton->Press();
}

void PauseKeyInput::OnLateFrame() { _viewWasApplied = CustomViewApplied(); }

void PausedPlayerControls::OnCreate() {
    PauseManager::OnPausedToggledEvent().Subscribe(*this, [this](bool paused) { Apply(paused); });
}

// A scene can begin with the switch already on, which raises no event; this brings the controls in
// line.
void PausedPlayerControls::OnFirstFrame() { Apply(PauseManager::IsPaused()); }

void PausedPlayerControls::OnDestroy() {
    // The cursor switches outlive the scene; the player's inputs go with it.
    if (CursorVisible* cursor = CursorVisible::Instance()) cursor->DiscardClientRequests(*this);
    if (CursorLocked* cursor = CursorLocked::Instance()) cursor->DiscardClientRequests(*this);
}

void PausedPlayerControls::Apply(bool paused) {
    // Each request carries this component as the client, so resuming withdraws exactly what pausing asked.
    if (PlayerMovementInput* movement = PlayerData::MovementInput()) movement->SetEnabled(!paused, *this);
    if (PlayerCameraInput* look = PlayerData::CameraInput()) look->SetEnabled(!paused, *this);
    if (CursorVisible* cursor = CursorVisible::Instance()) cursor->SetEnabled(paused, *this);
    // The lock is the inverse of visibility: pausing asks for visible true and locked false.
    if (CursorLocked* cursor = CursorLocked::Instance()) cursor->SetEnabled(!paused, *this);
}
