/*
 * Answers questions about axes and buttons from one of two sources, the touch controls or the
 * plain keyboard and mouse, chosen afresh at each question. The static readers work without an
 * instance; the instance only carries the editor's switch. OnTouchControlButton goes round this
 * choice and asks the touch controls directly.
 */
#include "game/interaction/mobile_input_mediator.h"

#include "engine/scene/application.h"
#include "engine/ui/touch_controls.h"
#include "game/core/single_instance.h"

Static<Ref<MobileInputMediator>> MobileInputMediator::_instance;

void MobileInputMediator::Describe(Type<MobileInputMediator>& type) {
    type.Field("useMobileInputInEditor", &MobileInputMediator::useMobileInputInEditor)
        .Operation("ToggleMobileInputInEditor", &MobileInputMediator::ToggleMobileInputInEditor);
}

MobileInputMediator* MobileInputMediator::Instance() { return _instance->Get(); }

void MobileInputMediator::OnCreate() { BecomePersistentInstance(_instance, *this); }

// The keyboard and mouse are chosen in a single case: in the editor, with a mediator present and
// its switch off. Without a mediator the editor uses touch controls too.
bool MobileInputMediator::IsMobileInput() {
    const MobileInputMediator* mediator = Instance();
    return !Application::InEditor() || !mediator || mediator->useMobileInputInEditor;
}

float MobileInputMediator::GetAxisRaw(std::string_view axisName) {
    return IsMobileInput() ? TouchControls::GetAxis(axisName) : Input::GetAxisRaw(axisName);
}

// Just one source is read per call, so in touch mode keyCode is ignored here, and otherwise
// touchButtonAxis is.
bool MobileInputMediator::GetKeyDown(Key keyCode, std::string_view touchButtonAxis) {
    return IsMobileInput() ? TouchControls::GetButtonDown(touchButtonAxis) : Input::GetKeyDown(keyCode);
}

bool MobileInputMediator::GetKeyUp(Key keyCode, std::string_view touchButtonAxis) {
    return IsMobileInput() ? TouchControls::GetButtonUp(touchButtonAxis) : Input::GetKeyUp(keyCode);
}

void MobileInputMediator::ToggleMobileInputInEditor() { useMobileInputInEditor = !useMobileInputInEditor; }

void OnTouchControlButton::Describe(Type<OnTouchControlButton>& type) {
    type.Field("buttonAxis", &OnTouchControlButton::buttonAxis)
        .Field("onButtonDownEvent", &OnTouchControlButton::onButtonDownEvent);
}

void OnTouchControlButton::OnFrame() {
    if (TouchControls::GetButtonDown(buttonAxis)) onButtonDownEvent.Invoke();
}
