/*
 * Steers ambient fish between random goals inside a cylinder of sea. The sea registers itself in a
 * static reference when created, and each fish asks it for a goal whenever it arrives or its timer
 * runs out. In each frame a fish first looks for obstacles, then either turns away on the spot or
 * turns and swims towards its goal, and last counts down the timer.
 */
#include "game/world/free_swimming.h"

#include <algorithm>
#include <numbers>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

Static<Ref<SeaControl>> SeaControl::_instance;

void SeaControl::Describe(Type<SeaControl>& type) {
    type.Field("radius", &SeaControl::radius, {.min = 0}).Field("height", &SeaControl::height, {.min = 0});
}

SeaControl* SeaControl::Instance() { return _instance->Get(); }

// The sea created last is the one that Instance returns.
void SeaControl::OnCreate() { *_instance = this; }

// The offsets are along world axes, so turning the sea object does not tilt the water. With a
// radius of 5, half of the draws fall within 2.5 of the axis, though that is only a quarter of the
// area.
Vector3 SeaControl::RandomPoint() const {
    const float angle = Random::Range(0.f, 2 * std::numbers::pi_v<float>);
    const float distance = Random::Range(0.f, radius);
    const float up = Random::Range(-height / 2, height / 2);
    return GetTransform().Position() + Vector3(std::cos(angle) * distance, up, std::sin(angle) * distance);
}

bool SeaControl::Contains(Vector3 point, float tolerance) const {
    const Vector3 offset = point - GetTransform().Position();
    return glm::length(Vector2(offset.x, offset.z)) <= radius + tolerance &&
           std::abs(offset.y) <= height / 2 + tolerance;
}

void SeaControl::DrawGizmos(Gizmos& gizmos) const {
    constexpr Color Blue{0, 0, 1, 1};
    const Vector3 center = GetTransform().Position();
    gizmos.DrawWireSphere(center, radius, Blue);
    gizmos.DrawLine(center - Maths::Up * (height / 2), center + Maths::Up * (height / 2), Blue);
}

void FreeSwimming::Describe(Type<FreeSwimming>& type) {
    type.Field("maxSpeed", &FreeSwimming::maxSpeed)
        .Field("minSpeed", &FreeSwimming::minSpeed)
        .Field("rotationSpeed", &FreeSwimming::rotationSpeed, {.min = 0})
        .Field("avoidanceDistance", &FreeSwimming::avoidanceDistance, {.min = 0})
        .Field("obstacleLayer", &FreeSwimming::obstacleLayer)
        .Field("targetProximityThreshold", &FreeSwimming::targetProximityThreshold, {.min = 0})
        .Field("directionChangeInterval", &FreeSwimming::directionChangeInterval, {.min = 0});
}

void FreeSwimming::OnFirstFrame() {
    SetRandomTargetPosition();
    _directionChangeTimer = directionChangeInterval;
}

void FreeSwimming::OnFrame() {
    const float deltaTime = Time::DeltaTime();
    MoveTowardsTarget(deltaTime);
    HandleDirectionChange(deltaTime);
}

void FreeSwimming::MoveTowardsTarget(float deltaTime) {
    Transform& fish = GetTransform();
    // EscapeDirection reads this list, so it has to be refreshed before the turn below.
    _obstacles = Physics::OverlapSphere(fish.Position(), avoidanceDistance, obstacleLayer);
    if (!_obstacles.empty()) {
        // It holds its place and turns away until nothing is in reach.
        TurnTowards(EscapeDirection(), deltaTime);
    } else {
        const Vector3 towardsTarget = _targetPosition - fish.Position();
        const float distance = glm::length(towardsTarget);
        TurnTowards(towardsTarget, deltaTime);
        // With speeds 1 to 5 and an avoidanceDistance of 5, a goal 2.5 away gives 0.5 and so a
        // speed of 3. A zero distance would divide by zero, so it means full speed throughout.
        const float nearness = avoidanceDistance > 0 ? Maths::Clamp01(distance / avoidanceDistance) : 1.f;
        _speed = minSpeed + (maxSpeed - minSpeed) * nearness;
        // The fish moves along its heading, not straight at the goal, so it swims in a curve while
        // it is still turning.
        fish.Translate(fish.Forward() * _speed * deltaTime);
    }
    if (glm::distance(fish.Position(), _targetPosition) <= targetProximityThreshold)
        SetRandomTargetPosition();
}

void FreeSwimming::TurnTowards(Vector3 direction, float deltaTime) {
    // Directions that cancel out, or a goal right here, give nothing to turn to: the heading stays.
    if (glm::length(direction) < Maths::Epsilon) return;
    Transform& fish = GetTransform();
    // Capped at 1 so that a long frame cannot turn past the goal. At a rotationSpeed of 2, a frame
    // of 0.02 seconds covers 4 percent of what remains.
    const float share = std::min(rotationSpeed * deltaTime, 1.f);
    fish.SetRotation(glm::slerp(fish.Rotation(), Maths::LookRotation(direction, Maths::Up), share));
}

Vector3 FreeSwimming::EscapeDirection() const {
    const Vector3 position = GetTransform().Position();
    Vector3 escape{0};
    for (const Collider* obstacle : _obstacles) {
        const Vector3 away = position - obstacle->GetTransform().Position();
        // Every obstacle adds a vector of length one, so near and far ones weigh the same. One
        // centred on the fish has no direction and would spoil the sum when normalised.
        if (glm::length(away) > 1e-5f) escape += glm::normalize(away);
    }
    return escape;
}

void FreeSwimming::HandleDirectionChange(float deltaTime) {
    _directionChangeTimer -= deltaTime;
    if (_directionChangeTimer > 0) return;
    SetRandomTargetPosition();
    _directionChangeTimer = directionChangeInterval;
}

void FreeSwimming::SetRandomTargetPosition() {
    const SeaControl* sea = SeaControl::Instance();
    if (!sea) {
        if (!_warnedOfNoSea) Log::Warning("{}: no sea in the scene to swim in", Component::Describe());
        _warnedOfNoSea = true;
        // Its own position serves as the goal, which gives no direction to turn to, so the heading
        // stays. The warning is given once per fish, though this branch may run many times.
        _targetPosition = GetTransform().Position();
        return;
    }
    _targetPosition = sea->RandomPoint();
}
