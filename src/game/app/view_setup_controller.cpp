/*
 * Switches the player, camera, cursor and interactions between view setups. Applying a setup
 * notifies the one being left, configures the scene and then puts the new one on a history stack;
 * going back pops that stack and applies what lies beneath, or the default setup when nothing
 * does. A place's own setup reaches the controller through the static instance and relays its
 * notifications to its own listeners, while the exit key works only on a setup that may be left by
 * hand.
 */
#include "game/app/view_setup_controller.h"

#include <algorithm>

#include "engine/physics/character_motor.h"
#include "game/app/player_camera_controller.h"
#include "game/app/player_character_controller.h"
#include "game/app/player_input.h"
#include "game/interaction/cursor_switches.h"

Static<Ref<ViewSetupController>> ViewSetupController::_instance;

void ViewSetupController::Describe(Type<ViewSetupController>& type) {
    using C = ViewSetupController;
    type.Required("playerMovementController", &C::playerMovementController)
        .Required("playerCharacterController", &C::playerCharacterController)
        .Field("interactionSwitch", &C::interactionSwitch)
        .Required("cameraController", &C::cameraController)
        .Field("doNotCallOnDeApplyTransitions", &C::doNotCallOnDeApplyTransitions)
        .Field("defaultSetup", &C::defaultSetup)
        .Operation("GoToPreviousSetup", &C::GoToPreviousSetup)
        .Operation("TryExitCurrentSetup", &C::TryExitCurrentSetup)
        .Operation("ResetSetup", &C::ResetSetup)
        .Operation("ResetSetupHistory", &C::ResetSetupHistory);
}

ViewSetupController* ViewSetupController::Instance() { return _instance->Get(); }

void ViewSetupController::OnCreate() {
    *_instance = this;
    _setupHistory.clear();
}

void ViewSetupController::OnFirstFrame() {
    // A setup applied while the scene was created stays; only an untouched scene gets the default.
    if (!_setupHistory.empty()) return;
    _setupHistory.clear();
    // The default goes onto the history like any other setup, so a setup applied later has it
    // beneath as an entry.
    ApplyNewSetup(defaultSetup);
}

void ViewSetupController::OnDestroy() {
    // The cursor switches outlive the scene; its own switches go with it.
    if (CursorVisible* cursor = CursorVisible::Instance()) cursor->DiscardClientRequests(*this);
    if (CursorLocked* cursor = CursorLocked::Instance()) cursor->DiscardClientRequests(*this);
}

ViewSetup* ViewSetupController::CurrentSetup() const {
    // Null means an empty history, or a top entry whose setup no longer exists.
    return _setupHistory.empty() ? nullptr : _setupHistory.back().Get();
}

bool ViewSetupController::IsCustomSetupApplied() const {
    const ViewSetup* current = CurrentSetup();
    // Compares addresses, not contents: a place's setup with the same values as the default still
    // counts as custom.
    return current && current != &defaultSetup;
}

void ViewSetupController::ApplyNewSetup(ViewSetup& setup) {
    const ViewSetup* current = CurrentSetup();
    // Built from the top of the stack before anything changes; with no current setup the side
    // being left is null.
    const ViewSetupTransition transition(setup.viewSetupID, current ? current->viewSetupID : nullptr);
    DeApplyCurrentSetup(&transition);
    ApplySetup(setup);
    // Pushed last, so listeners notified inside ApplySetup still see the previous setup as
    // current. Applying the same setup twice stacks it twice: [default, A] becomes [default, A,
    // A], and going back once applies A again.
    _setupHistory.emplace_back(&setup);
}

void ViewSetupController::DeApplyCurrentSetup(const ViewSetupTransition* transition) {
    ViewSetup* current = CurrentSetup();
    if (!current) return;
    // A null transition skips the list, so the setup being left is then notified in every case.
    if (transition &&
        std::any_of(doNotCallOnDeApplyTransitions.begin(), doNotCallOnDeApplyTransitions.end(),
                    [&](const ViewSetupTransition& listed) { return listed.Matches(*transition); }))
        return;
    current->NotifyDeApplied();
}

void ViewSetupController::ApplySetup(ViewSetup& setup) {
    // Every request carries this controller as the client, so each setup's wishes replace the last one's.
    playerMovementController->SetEnabled(setup.allowPlayerMovement, *this);
    // The switch is optional, unlike the other references used here, and the setup's flag is
    // inverted for it.
    if (AToggleable* interactions = interactionSwitch.Get())
        interactions->SetEnabled(!setup.disableInteractions, *this);
    if (setup.changePlayerPosition)
        if (const Transform* target = setup.targetPlayerPosition.Get()) Teleport(*target);
    cameraController->ApplyViewSetupData(setup);
    if (CursorVisible* cursor = CursorVisible::Instance()) cursor->SetEnabled(setup.cursorVisible, *this);
    if (CursorLocked* cursor = CursorLocked::Instance()) cursor->SetEnabled(setup.cursorLocked, *this);
    // Comes last so that listeners find movement, camera and cursor already changed.
    setup.NotifyApplied();
}

void ViewSetupController::Teleport(const Transform& target) {
    CharacterMotor& motor = *playerCharacterController->Motor;
    // Clears the speed first, or the player would carry the old momentum on from the new place.
    // Only the target's position is used, not its rotation.
    motor.SetVelocity(Vector3(0));
    motor.SetPosition(target.Position());
}

void ViewSetupController::GoToPreviousSetup() {
    // Must run before the pop, while the setup being left is still on top.
    DeApplyCurrentSetup(nullptr);
    if (!_setupHistory.empty()) _setupHistory.pop_back();
    // A setup whose owner is gone cannot be returned to.
    while (!_setupHistory.empty() && !_setupHistory.back()) _setupHistory.pop_back();
    // The applied setup is not pushed again: from [default, A] the default is applied and stays as
    // the only entry. When the stack runs out, the default is applied but the history stays empty.
    if (_setupHistory.empty())
        ApplySetup(defaultSetup);
    else
        ApplySetup(*_setupHistory.back());
}

void ViewSetupController::TryExitCurrentSetup() {
    const ViewSetup* current = CurrentSetup();
    if (current && current->canExitManually) GoToPreviousSetup();
}

void ViewSetupController::ResetSetup() {
    // With the history emptied first, ApplyNewSetup finds no current setup, so the one on screen
    // gets no notice of being left. Afterwards the stack holds just the default.
    _setupHistory.clear();
    ApplyNewSetup(defaultSetup);
}

// Applies nothing: the view on screen stays, but CurrentSetup gives null until another setup is
// applied.
void ViewSetupController::ResetSetupHistory() { _setupHistory.clear(); }

void ViewSetupController::OnAppliedSetup(ViewSetup* setup) {
    if (setup) setup->NotifyApplied();
}

void CustomViewSetup::Describe(Type<CustomViewSetup>& type) {
    type.Field("setup", &CustomViewSetup::setup)
        .Field("onApplied", &CustomViewSetup::onApplied)
        .Field("onDeApplied", &CustomViewSetup::onDeApplied)
        .Operation("ApplySetup", &CustomViewSetup::ApplySetup)
        .Operation("ResetSetup", &CustomViewSetup::ResetSetup);
}

void CustomViewSetup::OnFirstFrame() {
    setup.OnApplied.Subscribe(*this, [this] { RelayApplied(); });
    setup.OnDeApplied.Subscribe(*this, [this] { RelayDeApplied(); });
}

void CustomViewSetup::RelayApplied() {
    if (OnApplied.HasSubscribers()) OnApplied.Raise();
    onApplied.Invoke();
}

void CustomViewSetup::RelayDeApplied() {
    if (OnDeApplied.HasSubscribers()) OnDeApplied.Raise();
    onDeApplied.Invoke();
}

void CustomViewSetup::ApplySetup() {
    // Heard once before the camera and switches change, and, once subscribed, again after.
    RelayApplied();
    if (ViewSetupController* controller = ViewSetupController::Instance()) controller->ApplyNewSetup(setup);
}

void CustomViewSetup::ResetSetup() {
    // Resets the controller's whole history, whichever setup is current, not just this place's
    // own.
    if (ViewSetupController* controller = ViewSetupController::Instance()) controller->ResetSetup();
}

void ViewSetupExitInput::Describe(Type<ViewSetupExitInput>& type) {
    type.Inherit<AToggleableEnabled>()
        .Required("viewSetupController", &ViewSetupExitInput::viewSetupController)
        .Field("exitKey", &ViewSetupExitInput::exitKey)
        .Operation("TryExitCurrentSetup", &ViewSetupExitInput::TryExitCurrentSetup);
}

void ViewSetupExitInput::OnFrame() {
    if (IsEnabled() && Input::GetKeyDown(exitKey)) TryExitCurrentSetup();
}

void ViewSetupExitInput::TryExitCurrentSetup() {
    // Checked here as well as in OnFrame, because this is also a registered operation that can be
    // called without the key.
    if (IsEnabled()) viewSetupController->TryExitCurrentSetup();
}
