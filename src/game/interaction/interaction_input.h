#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"
#include "engine/ui/pointer_events.h"

/// The interact input as one held-or-released state, fed by a key, a touch button, an on-screen button
/// and simulated presses; it announces each start and stop.
class InteractionInput : public Component {
public:
    Event<> OnInputStartedEvent;
    Event<> OnInputStoppedEvent;
    Key interactKey = Key::None;
    std::string touchAxis = "Interact";

    static void Describe(Type<InteractionInput>& type);

    bool IsInputActive() const { return _inputActive; }
    void StartInput();
    void StopInput();
    /// Presses in the next step and releases in the one after, whatever the real input does meanwhile.
    void SimulateInputNextFrame();

private:
    void OnFrame() override;

    bool _inputActive = false;
    bool _wasSimulatedInput = false;
    bool _simulatedInput = false;
};

/// An on-screen button that holds the interact input while a pointer holds it.
class InteractionInputButton : public Component, public PointerTarget {
public:
    Ref<InteractionInput> interactionInput;

    static void Describe(Type<InteractionInputButton>& type);

    bool TakesPointerEvent(PointerEventType type) const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    void OnEnable() override { StopInput(); }
    void OnDisable() override { StopInput(); }
    void StopInput();
};

/// This frame's look movement (locked mouse or look drag) as a share of the screen, for interactions that
/// follow the pointer.
class MouseData : public Component {
public:
    static void Describe(Type<MouseData>&) {}
    static MouseData* Instance();

    Vector2 GetMousePositionDelta() const { return {_mousePositionDelta.x, _mousePositionDelta.y}; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Vector3 _mousePositionDelta{0};
    static Static<Ref<MouseData>> _instance;
};
