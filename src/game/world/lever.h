#pragma once

#include "engine/base/maths.h"
#include "engine/base/ref.h"
#include "engine/scene/transform.h"
#include "engine/scene/type.h"
#include "game/interaction/interactive.h"

/// A handle between two poses: a held lever follows the pointer sideways, any other snaps end to end.
class Lever : public Interactive {
public:
    Ref<Transform> leverTransform;
    float movementSpeed = 0;  ///< Share of the travel per unit of pointer movement, while held.
    Vector3 stateOneAngle{0};
    Vector3 stateTwoAngle{0};

    static void Describe(Type<Lever>& type);

    float MovementPercent() const { return _movementPercent; }
    void ToggleLeverState();
    void RotateToCurrentTarget();

protected:
    void OnFirstFrame() override;
    void InteractBehaviour(const InteractionData& data) override;

private:
    void OnFrame() override;

    float _movementPercent = 0;
};
