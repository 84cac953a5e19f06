#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/physics/colliders.h"
#include "engine/render/gizmos.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/type.h"

/// The water that ambient fish keep to: an upright cylinder around its object, half above and half below.
class SeaControl : public Component, public GizmoDrawer {
public:
    float radius = 5;
    float height = 10;

    static void Describe(Type<SeaControl>& type);
    static SeaControl* Instance();

    /// A uniform angle, distance from the axis and height; goals gather near the axis.
    Vector3 RandomPoint() const;
    /// Whether the point lies inside the cylinder, give or take the tolerance.
    bool Contains(Vector3 point, float tolerance = 0) const;
    /// A sphere of the radius and an upright line of the height through the centre.
    void DrawGizmos(Gizmos& gizmos) const override;

private:
    void OnCreate() override;

    static Static<Ref<SeaControl>> _instance;
};

/// A fish that swims from one random point of the sea to the next, slowing near each and turning away
/// from anything in its way.
class FreeSwimming : public Component {
public:
    float maxSpeed = 5;
    float minSpeed = 1;
    float rotationSpeed = 2;      ///< Share of the remaining turn per second.
    float avoidanceDistance = 5;  ///< Obstacles nearer than this turn it; a goal nearer slows it.
    LayerMask obstacleLayer = LayerMask::None();
    float targetProximityThreshold = 1;
    float directionChangeInterval = 2;  ///< Seconds; a new goal comes at least this often.

    static void Describe(Type<FreeSwimming>& type);

    Vector3 TargetPosition() const { return _targetPosition; }
    float Speed() const { return _speed; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void MoveTowardsTarget(float deltaTime);
    void HandleDirectionChange(float deltaTime);
    void TurnTowards(Vector3 direction, float deltaTime);
    Vector3 EscapeDirection() const;
    void SetRandomTargetPosition();

    Vector3 _targetPosition{0};
    std::vector<Collider*> _obstacles;  // only for the frame that found them
    float _speed = 0;
    float _directionChangeTimer = 0;
    bool _warnedOfNoSea = false;
};
