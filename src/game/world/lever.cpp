#include "game/world/lever.h"

#include <cmath>

void Lever::Describe(Type<Lever>& type) {
    type.Inherit<Interactive>()
        .Required("leverTransform", &Lever::leverTransform)
        .Field("movementSpeed", &Lever::movementSpeed)
        .Field("stateOneAngle", &Lever::stateOneAngle)
        .Field("stateTwoAngle", &Lever::stateTwoAngle)
        .Operation("ToggleLeverState", &Lever::ToggleLeverState)
        .Operation("RotateToCurrentTarget", &Lever::RotateToCurrentTarget);
}

void Lever::OnFirstFrame() {
    Interactive::OnFirstFrame();
    RotateToCurrentTarget();
}

void Lever::InteractBehaviour(const InteractionData& data) {
    if (GetInteractionType() != ::InteractionType::HoldToInteract) {
        ToggleLeverState();
        return;
    }
    // The pointer's movement is already this frame's share of the sweep: scaling it by the frame time
    // as well would swing the arm less the faster the game runs.
    _movementPercent = Maths::Clamp01(_movementPercent + data.MouseDelta.x * movementSpeed);
}

void Lever::OnFrame() {
    if (GetInteractionType() == ::InteractionType::HoldToInteract) RotateToCurrentTarget();
}

void Lever::ToggleLeverState() {
    // A lever left a hair short of the far end by a hold counts as being there.
    const bool atSecondEnd = std::abs(static_cast<double>(_movementPercent) - 1.0) < 1e-4;
    _movementPercent = atSecondEnd ? 0.f : 1.f;
    RotateToCurrentTarget();
}

void Lever::RotateToCurrentTarget() {
    // The angles blend one by one, not as rotations, so a handle may swing past a half turn.
    if (leverTransform)
        leverTransform->SetLocalEulerAngles(stateOneAngle +
                                            (stateTwoAngle - stateOneAngle) * _movementPercent);
}
