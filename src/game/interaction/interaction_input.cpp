#include "game/interaction/interaction_input.h"

#include "engine/render/screen.h"
#include "game/interaction/mobile_input_mediator.h"

void InteractionInput::Describe(Type<InteractionInput>& type) {
    type.Field("interactKey", &InteractionInput::interactKey)
        .Field("touchAxis", &InteractionInput::touchAxis)
        .Operation("StartInput", &InteractionInput::StartInput)
        .Operation("StopInput", &InteractionInput::StopInput)
        .Operation("SimulateInputNextFrame", &InteractionInput::SimulateInputNextFrame);
}

void InteractionInput::StartInput() {
    if (_inputActive) return;
    _inputActive = true;
    OnInputStartedEvent.Raise();
}

void InteractionInput::StopInput() {
    if (!_inputActive) return;
    _inputActive = false;
    OnInputStoppedEvent.Raise();
}

void InteractionInput::SimulateInputNextFrame() { _simulatedInput = true; }

void InteractionInput::OnFrame() {
    if (_wasSimulatedInput) {
        _wasSimulatedInput = false;
        StopInput();
    }
    if (_simulatedInput) {
        _wasSimulatedInput = true;
        _simulatedInput = false;
        StartInput();
    }
    // A press and a release in one frame count as the press; the release waits for a later one.
    if (MobileInputMediator::GetKeyDown(interactKey, touchAxis))
        StartInput();
    else if (MobileInputMediator::GetKeyUp(interactKey, touchAxis))
        StopInput();
}

void InteractionInputButton::Describe(Type<InteractionInputButton>& type) {
    type.Required("interactionInput", &InteractionInputButton::interactionInput);
}

bool InteractionInputButton::TakesPointerEvent(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp;
}

void InteractionInputButton::OnPointerDown(const PointerEventData&) {
    if (interactionInput) interactionInput->StartInput();
}

void InteractionInputButton::OnPointerUp(const PointerEventData&) { StopInput(); }

void InteractionInputButton::StopInput() {
    if (interactionInput) interactionInput->StopInput();
}

Static<Ref<MouseData>> MouseData::_instance;

MouseData* MouseData::Instance() { return _instance->Get(); }

void MouseData::OnCreate() { *_instance = this; }

void MouseData::OnFrame() {
    // Through the gateway, as the view reads its look: a free cursor's axes are 0, so on touch it is the
    // finger dragged over the look area that moves what is held.
    const Vector2Int screen = Screen::Size();
    _mousePositionDelta = {MobileInputMediator::GetAxisRaw("Mouse X") / static_cast<float>(screen.x),
                           MobileInputMediator::GetAxisRaw("Mouse Y") / static_cast<float>(screen.y), 0};
}
