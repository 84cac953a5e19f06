/*
 * Moves a capsule by sweeping it through the physics world, and keeps an own pose that the scene
 * transform only displays. Step drives it all: it carries the motor along with its platform,
 * pushes it out of overlaps, asks the controller for rotation and velocity, slides the move along
 * what it meets, then probes for ground. The order matters, since each stage starts from the pose
 * and the ground the one before left behind. The position at the step's start is kept beside the
 * current one for Interpolate, and the pose last seen in the transform lets SyncTransform notice
 * moves made by other code.
 */
#include "engine/physics/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace {
// The gap the motor keeps from every surface, so that each sweep starts clear of what it touches.
constexpr float Skin = 0.01f;
constexpr int MaxSlides = 6;
constexpr int OverlapRounds = 4;
// How far beside an edge the motor looks for the flat top that makes the edge a place to stand.
constexpr float EdgeReach = 0.02f;
// How near a surface counts as touching it.
constexpr float Reach = 2 * Skin;

/// The nearest vector to `vector` that goes into none of the surfaces: along one of them, along the
/// crease of two, or nothing in a corner.
Vector3 KeepOutOf(const Vector3& vector, const std::vector<Vector3>& normals) {
    // A vector just projected onto a surface may point into it by a rounding error, so a tiny
    // negative dot product still counts as clear.
    constexpr float Tolerance = -1e-5f;
    auto clear = [&](const Vector3& v) {
        return std::all_of(normals.begin(), normals.end(),
                           [&](const Vector3& n) { return glm::dot(v, n) >= Tolerance; });
    };
    if (clear(vector)) return vector;
    // Single surfaces come first, and the candidate nearest to the wish wins. With (1, -1, 0) and
    // a floor facing (0, 1, 0), the dot product is -1 and the result is (1, 0, 0).
    std::optional<Vector3> best;
    auto consider = [&](const Vector3& candidate) {
        if (clear(candidate) && (!best || glm::length(vector - candidate) < glm::length(vector - *best)))
            best = candidate;
    };
    for (const Vector3& n : normals)
        if (glm::dot(vector, n) < 0) consider(vector - n * glm::dot(vector, n));
    if (best) return *best;
    for (std::size_t i = 0; i < normals.size(); ++i)
        for (std::size_t j = i + 1; j < normals.size(); ++j) {
            // The sign of the crease does not matter, because it is multiplied in twice. Parallel
            // normals have no crease and give zero, which is clear of everything.
            const Vector3 crease = Maths::NormalizedOrZero(glm::cross(normals[i], normals[j]));
            consider(crease * glm::dot(vector, crease));
        }
    return best.value_or(Vector3(0));
}

/// The part of a rotation that turns about `axis`.
Quaternion TwistAbout(const Quaternion& rotation, const Vector3& axis) {
    // Keeps only the share of the quaternion's vector part that lies on the axis, which must have
    // unit length.
    const Vector3 along = axis * glm::dot(Vector3(rotation.x, rotation.y, rotation.z), axis);
    const Quaternion twist(rotation.w, along.x, along.y, along.z);
    const float length = glm::length(twist);
    // The length vanishes for a half turn about an axis square to this one; such a turn has no
    // definite twist, and dividing would fail.
    return length < Maths::Epsilon ? glm::identity<Quaternion>() : twist / length;
}
}  // namespace

void CharacterMotor::Describe(Type<CharacterMotor>& type) {
    type.Field("maxWalkableSlope", &CharacterMotor::maxWalkableSlope, {.min = 0, .max = 89})
        .Field("stepHeight", &CharacterMotor::stepHeight, {.min = 0})
        .Field("groundSnapDistance", &CharacterMotor::groundSnapDistance, {.min = 0})
        .Field("collisionLayers", &CharacterMotor::collisionLayers)
        .Field("ridePlatforms", &CharacterMotor::ridePlatforms)
        .Field("interpolate", &CharacterMotor::interpolate);
}

void CharacterMotor::OnCreate() {
    _capsule = Object().GetComponent<CapsuleCollider>();
    if (!_capsule) {
        CapsuleCollider& capsule = Object().AddComponent<CapsuleCollider>();
        capsule.center = {0, 1, 0};
        capsule.Refresh();
        _capsule = &capsule;
    }
}

// Starts from the transform's pose with the previous pose equal to it, so the first frame has
// nothing to blend. Ground and platform are forgotten, while the velocity is kept from before.
void CharacterMotor::OnEnable() {
    const Transform& t = GetTransform();
    _position = _previousPosition = _seenPosition = t.Position();
    _rotation = _previousRotation = _seenRotation = t.Rotation();
    _grounded = _foundGround = false;
    _platformPose.reset();
    if (CapsuleCollider* capsule = _capsule.Get()) {
        capsule->_motor = this;
        capsule->Refresh();
    }
    PhysicsWorld::Current().Add(*this);
}

void CharacterMotor::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    // Lets go of the capsule only if it still belongs to this motor, so another motor's claim on
    // it stays intact.
    if (CapsuleCollider* capsule = _capsule.Get(); capsule && capsule->_motor == this) {
        capsule->_motor = nullptr;
        capsule->Refresh();
    }
}

float CharacterMotor::Radius() const {
    return _capsule ? _capsule->ScaledRadius(GetTransform().LossyScale()) : 0.f;
}

// Needs a live capsule; Step and the public calls that lead here check for one first. The height
// runs from end to end: a segment of 1 with radius 0.5 gives 2.
QueryShape CharacterMotor::Shape() const {
    const CapsuleCollider& capsule = *_capsule.Get();
    const Vector3 scale = GetTransform().LossyScale();
    const float radius = capsule.ScaledRadius(scale);
    const auto [low, high] = capsule.Segment(scale);
    return {
        .kind = QueryShape::Kind::Capsule, .radius = radius, .height = glm::length(high - low) + 2 * radius};
}

Vector3 CharacterMotor::CapsuleCenter(const Vector3& position) const {
    return position + _rotation * (_capsule->center * GetTransform().LossyScale());
}

QueryFilter CharacterMotor::Filter(bool onlyApproaching, const Collider* ignore) const {
    QueryFilter filter{.layers = collisionLayers, .triggers = false, .onlyApproaching = onlyApproaching};
    // Two pointers stay within the function's own storage, so that the filter allocates nothing.
    filter.accept = [this, ignore](const Collider& collider) {
        // The character's own colliders, on its object or below, do not stand in its way.
        if (&collider == ignore || collider.GetTransform().IsChildOf(GetTransform()) ||
            &collider.Object() == &Object())
            return false;
        // A carrier may be built of several colliders on one body. They move together, so ignoring
        // one means ignoring them all.
        const Rigidbody* ignoredBody = ignore ? ignore->AttachedRigidbody() : nullptr;
        if (ignoredBody && collider.AttachedRigidbody() == ignoredBody) return false;
        ICharacterController* controller = ActiveController();
        return !controller || controller->IsColliderValidForCollisions(collider);
    };
    return filter;
}

std::optional<RaycastHit> CharacterMotor::Sweep(const Vector3& from, const Vector3& movement,
                                                const Collider* ignore) const {
    const float length = glm::length(movement);
    // Without a length there is no direction to sweep in, and the division below would break down.
    if (length < 1e-6f) return std::nullopt;
    return PhysicsWorld::Current().CastShape(Shape(), CapsuleCenter(from), _rotation, movement / length,
                                             length, Filter(true, ignore));
}

bool CharacterMotor::IsWalkable(const Vector3& normal) const {
    // Compares cosines, so a larger value means flatter ground. At 50 degrees the limit is about
    // 0.643: a slope of 45 degrees gives 0.707 and passes, one of 60 gives 0.5 and fails.
    return glm::dot(normal, Up()) >= std::cos(glm::radians(maxWalkableSlope)) - 1e-4f;
}

bool CharacterMotor::IsLow(const Vector3& position, const Vector3& point) const {
    // The foot is the capsule's lowest point along its own up axis, not the motor's position, as
    // the capsule's centre may be set anywhere.
    const float foot = glm::dot(CapsuleCenter(position), Up()) - Shape().height * 0.5f;
    return glm::dot(point, Up()) - foot <= stepHeight + Skin;
}

CharacterMotor::Ground CharacterMotor::Classify(const RaycastHit& hit) const {
    // The controller gets the shape's verdict as a starting value and may change both the flag and
    // the normal. Callers go on with what it leaves in the report.
    Ground ground = ClassifyByShape(hit);
    if (ICharacterController* controller = ActiveController(); controller && hit.collider) {
        HitStabilityReport report{ground.walkable, ground.normal};
        controller->ProcessHitStabilityReport({*hit.collider, hit.normal, hit.point}, report);
        ground = {report.IsStable, report.GroundNormal};
    }
    return ground;
}

CharacterMotor::Ground CharacterMotor::ClassifyByShape(const RaycastHit& hit) const {
    const Vector3 up = Up();
    if (IsWalkable(hit.normal)) return {true, hit.normal};
    // A vertical or overhanging surface cannot be the rim of something underfoot, so it needs no
    // rays.
    if (glm::dot(hit.normal, up) <= 0.01f) return {false, hit.normal};
    // The rounded foot meets an edge with a slanted normal; a walkable top right beside the edge, at
    // its height, makes it somewhere to stand (a stair's nosing, the rim of a ledge).
    const Vector3 across = Maths::NormalizedOrZero(Maths::ProjectOnPlane(hit.normal, up));
    // Looks on both sides of the contact. Each ray runs from 0.05 above it to 0.05 below, but the
    // top counts only within 0.02 of the contact's height, which keeps a lower floor beside the
    // edge from passing for its top.
    for (const float side : {-1.f, 1.f}) {
        const Vector3 origin = hit.point + up * 0.05f + across * (side * EdgeReach);
        const auto top = PhysicsWorld::Current().CastRay(origin, -up, 0.1f, Filter(false));
        if (top && IsWalkable(top->normal) && std::fabs(glm::dot(top->point - hit.point, up)) < EdgeReach)
            return {true, top->normal};
    }
    return {false, hit.normal};
}

Vector3 CharacterMotor::AlongSurface(const Vector3& direction, const Vector3& surfaceNormal) const {
    // The vector to the right of the heading stays level, so crossing it with the normal tilts the
    // heading without turning it. Heading (0, 0, -1) on a slope facing (0, 0.8, 0.6) gives right
    // (1, 0, 0) and the uphill direction (0, 0.6, -0.8). A heading straight up or down gives zero.
    const Vector3 right = glm::cross(direction, Up());
    return Maths::NormalizedOrZero(glm::cross(surfaceNormal, right));
}

void CharacterMotor::Land(const RaycastHit& hit, const Ground& ground) {
    // Tells Step to probe with the long snapping reach even if the motor began the step in the
    // air.
    _landed = true;
    _groundNormal = ground.normal;
    _groundCollider = hit.collider;
}

Vector3 CharacterMotor::MoveAndSlide(Vector3 position, Vector3 movement, bool walking,
                                     const Collider* carrier) {
    const bool carried = carrier != nullptr;
    const Vector3 up = Up();
    // Pressed into a corner of walls that it already touches, it stays put: sweeping would meet one
    // wall, slide into the other and rock between them from step to step.
    if (!carried && _touchingWalls.size() >= 2) {
        movement = KeepOutOf(movement, _touchingWalls);
        _velocity = KeepOutOf(_velocity, _touchingWalls);
    }
    // Surfaces met earlier in the move stay in force, so sliding off one wall cannot lead back
    // into another.
    std::vector<Vector3> planes;
    bool stepped = false;
    // Movement still left after the last slide is dropped.
    for (int slide = 0; slide < MaxSlides && glm::length(movement) > 1e-5f; ++slide) {
        const auto hit = Sweep(position, movement, carrier);
        if (!hit) {
            position += movement;
            break;
        }
        const float length = glm::length(movement);
        const Vector3 direction = movement / length;
        // Stops a skin short of the surface and never moves backwards. A hit at 0.30 in a move of
        // 1 travels 0.29 and leaves 0.71 to slide with.
        const float travel = std::max(hit->distance - Skin, 0.f);
        position += direction * travel;
        movement = direction * (length - travel);

        const Ground ground = Classify(*hit);
        if (!carried) Report(&ICharacterController::OnMovementHit, *hit, ground);
        Vector3 normal = hit->normal;
        if (ground.walkable && !carried) {
            // From here on the rest of the move counts as walking, so a character that lands in
            // mid-move can climb a step or meet a wall as upright.
            Land(*hit, ground);
            walking = true;
            // Along the ground with the same heading: what pressed straight down stops here.
            movement = AlongSurface(movement, normal) * glm::length(Maths::ProjectOnPlane(movement, up));
            // Only velocity that goes into the ground is bent along it. A straight fall has no
            // heading and ends at zero, even on a walkable slope.
            if (glm::dot(_velocity, normal) < 0)
                _velocity =
                    AlongSurface(_velocity, normal) * glm::length(Maths::ProjectOnPlane(_velocity, normal));
        } else {
            const Vector3 horizontal = Maths::ProjectOnPlane(movement, up);
            // One step per move, and only for a contact low enough to climb. A failed attempt
            // leaves the position alone and falls through to sliding.
            if (walking && !stepped && stepHeight > 0 && IsLow(position, hit->point) &&
                glm::length(horizontal) > 1e-5f && TryStepUp(position, horizontal)) {
                stepped = true;
                // The step has already spent the horizontal movement, so the loop ends here.
                // Skipping the planes below also spares the velocity, which would otherwise lose
                // its speed against the riser.
                movement = Vector3(0);
                continue;
            }
            // A walking character takes a wall or a steep slope as upright, so it does not climb it.
            if (walking)
                if (const Vector3 upright = Maths::NormalizedOrZero(Maths::ProjectOnPlane(normal, up));
                    upright != Vector3(0))
                    normal = upright;
        }
        planes.push_back(normal);
        movement = KeepOutOf(movement, planes);
        if (!carried) _velocity = KeepOutOf(_velocity, planes);
    }
    return position;
}

// Sweeps up, then ahead, then down, and writes the position only once walkable ground is found.
// With the foot at 0.01 and a step of 0.25, a rise of 0.35 lifts the foot to 0.36; the floor is
// then met after 0.11, and going down 0.10 leaves the foot at 0.26, a skin above the step.
bool CharacterMotor::TryStepUp(Vector3& position, const Vector3& horizontal) {
    const Vector3 up = Up();
    const auto ceiling = Sweep(position, up * stepHeight);
    // A low ceiling shortens the rise instead of ruling the step out.
    const float rise = ceiling ? std::max(ceiling->distance - Skin, 0.f) : stepHeight;
    if (rise < 1e-4f) return false;
    const Vector3 raised = position + up * rise;
    const auto wall = Sweep(raised, horizontal);
    const float reach = glm::length(horizontal);
    const float travel = wall ? std::max(wall->distance - Skin, 0.f) : reach;
    if (travel < 1e-5f) return false;
    const Vector3 ahead = raised + horizontal / reach * travel;
    // Goes down by no more than the rise and a skin, so this finds a step up or level ground but
    // not a drop.
    const auto floor = Sweep(ahead, -up * (rise + Skin));
    if (!floor) return false;
    const Ground ground = Classify(*floor);
    if (!ground.walkable) return false;
    position = ahead - up * std::max(floor->distance - Skin, 0.f);
    Land(*floor, ground);
    return true;
}

void CharacterMotor::ProbeGround(bool snap) {
    const Vector3 up = Up();
    // With the default snap distance the sweep reaches 0.51 down; without snapping it reaches
    // 0.04, just enough to notice ground that the capsule rests on.
    const float reach = (snap ? std::max(groundSnapDistance, Skin * 3) : Skin * 3) + Skin;
    _grounded = _foundGround = false;
    _groundNormal = up;
    _groundCollider = nullptr;
    // Works on a copy, so a search that ends without walkable ground does not drag the character
    // down.
    Vector3 position = _position;
    Vector3 down = -up * reach;
    // Keeping to the ground slides down past the rim of a step to the step below.
    for (int slide = 0; slide < 3 && glm::length(down) > 1e-5f; ++slide) {
        const auto hit = Sweep(position, down);
        if (!hit) return;
        const Ground ground = Classify(*hit);
        Report(&ICharacterController::OnGroundHit, *hit, ground);
        // The first surface met is remembered even if it is too steep, so that touching ground can
        // be told from standing on it. A walkable one found later replaces it.
        if (!_foundGround) {
            _foundGround = true;
            _groundNormal = ground.normal;
            _groundCollider = hit->collider;
        }
        const float length = glm::length(down);
        const float travel = std::max(hit->distance - Skin, 0.f);
        position += down / length * travel;
        if (ground.walkable) {
            _grounded = true;
            _groundNormal = ground.normal;
            _groundCollider = hit->collider;
            _position = position;
            return;
        }
        if (!snap) return;
        // Spends what is left of the reach sliding down along the steep surface.
        down = Maths::ProjectOnPlane(down / length * (length - travel), hit->normal);
    }
}

// Carries the motor by the change in the platform's pose since the last step ended. The velocity
// starts at zero, so each early return means there is no platform motion to pass on.
void CharacterMotor::RidePlatform(float seconds) {
    _platformVelocity = Vector3(0);
    Collider* ground = _groundCollider.Get();
    if (!ridePlatforms || !_grounded || !ground || !ground->_state || !_platformPose) return;
    const auto [position, rotation] = PhysicsWorld::Current().PoseOf(*ground);
    const auto& [oldPosition, oldRotation] = *_platformPose;
    if (position == oldPosition && rotation == oldRotation) return;
    const Quaternion turn = glm::normalize(rotation * glm::inverse(oldRotation));
    // Turns the motor's offset from the platform along with it. An offset of (2, 0, 0) on a
    // platform that turns 90 degrees about the y axis becomes (0, 0, -2).
    const Vector3 target = position + turn * (_position - oldPosition);
    // Takes over only the turn about the motor's own up axis, so a tilting platform does not tip
    // the character over.
    _rotation = glm::normalize(TwistAbout(turn, Up()) * _rotation);
    _platformVelocity = (target - _position) / seconds;
    // The platform itself is left out of the sweep, as it already stands at its new pose and would
    // block the ride.
    _position = MoveAndSlide(_position, target - _position, false, ground);
}

void CharacterMotor::ResolveOverlaps() {
    // A capsule a little fatter than the motor's finds what it sinks into and what it only touches.
    QueryShape probe = Shape();
    probe.radius += Reach;
    // The height includes both round ends, so it grows by twice what the radius does.
    probe.height += 2 * Reach;
    _touchingWalls.clear();
    for (int round = 0; round < OverlapRounds; ++round) {
        std::vector<Penetration>& contacts = _contacts;
        PhysicsWorld::Current().Penetrations(probe, CapsuleCenter(_position), _rotation, Filter(false),
                                             contacts);
        // Told in the first round only, so that later rounds do not repeat a contact. The probe is
        // 0.02 fatter than the capsule, so a depth above 0.03 means sunk in by more than 0.01.
        if (ICharacterController* controller = ActiveController(); controller && round == 0)
            for (const Penetration& contact : contacts)
                if (contact.depth > Reach + Skin) controller->OnDiscreteCollisionDetected(*contact.collider);
        // Deepest first, so that one push can also settle the shallower contacts that face the
        // same way.
        std::sort(contacts.begin(), contacts.end(),
                  [](const Penetration& a, const Penetration& b) { return a.depth > b.depth; });
        Vector3 push(0);
        for (const Penetration& contact : contacts) {
            // Touching counts too: the motor keeps a little clear, so that its sweeps start outside.
            const float need = contact.depth - Reach + Skin * 0.5f - glm::dot(push, contact.normal);
            if (need > 1e-5f) push += contact.normal * need;
        }
        // Walls are noted only once nothing pushes any more. If every round still has to push, the
        // list stays empty and the move relies on its sweeps alone.
        if (push == Vector3(0)) {
            for (const Penetration& contact : contacts)
                if (std::fabs(glm::dot(contact.normal, Up())) < 0.3f)
                    _touchingWalls.push_back(contact.normal);
            return;
        }
        _position += push;
    }
}

// The hit is built for this one call and refers to the collider, so a controller that wants to
// keep it must copy what it needs.
void CharacterMotor::Report(void (ICharacterController::*report)(const MotorHit&, const HitStabilityReport&),
                            const RaycastHit& hit, const Ground& ground) const {
    if (ICharacterController* controller = ActiveController(); controller && hit.collider)
        (controller->*report)({*hit.collider, hit.normal, hit.point}, {ground.walkable, ground.normal});
}

// Looked up anew for each call, so a controller that is disabled during a step is not asked again
// in that step.
ICharacterController* CharacterMotor::ActiveController() const {
    ICharacterController* controller = _controller.Get();
    return controller && controller->IsActiveAndEnabled() ? controller : nullptr;
}

// Unlike SetPosition, leaves the previous pose alone, so the change is still shown interpolated.
void CharacterMotor::SetTransientPosition(const Vector3& position) {
    if (IsFinite(position, *this, "position")) _position = position;
}

void CharacterMotor::Step(float seconds) {
    if (!_capsule) return;
    if (ICharacterController* controller = ActiveController()) controller->BeforeCharacterUpdate(seconds);
    // Taken before the platform ride, so that interpolation covers the ride and the push out of
    // overlaps as well as the move.
    _previousPosition = _position;
    _previousRotation = _rotation;
    const bool wasGrounded = _grounded;

    RidePlatform(seconds);
    ResolveOverlaps();
    // The ground found at the end of the last step still holds: the controller steers by it.
    if (ICharacterController* controller = ActiveController()) {
        controller->PostGroundingUpdate(seconds);
        // The controller fills in copies, and the setters take them over only if they are finite;
        // otherwise the old value stays.
        Quaternion rotation = _rotation;
        controller->UpdateRotation(rotation, seconds);
        SetRotation(rotation);
        Vector3 velocity = _velocity;
        controller->UpdateVelocity(velocity, seconds);
        SetVelocity(velocity);
    }
    // Read before the countdown, so even a time shorter than one step keeps the motor off the
    // ground for this step.
    const bool forced = _ungroundTime > 0;
    _ungroundTime = std::max(_ungroundTime - seconds, 0.f);

    const Vector3 up = Up();
    const bool rising = glm::dot(_velocity, up) > 1e-3f;
    // Walking uphill rises too, but along the ground: velocity (0, 0.6, -0.8) on a slope facing
    // (0, 0.8, 0.6) has a dot product of 0 and stays. A jump of (0, 5, 0) gives 4 and leaves.
    const bool leaving = forced || (rising && (!wasGrounded || glm::dot(_velocity, _groundNormal) > 1e-3f));
    _landed = false;
    _position = MoveAndSlide(_position, _velocity * seconds, wasGrounded && !leaving, nullptr);
    if (leaving) {
        // Drops whatever ground the move touched on its way, so that a jump is not cut short by a
        // probe.
        _grounded = _foundGround = false;
        _groundCollider = nullptr;
        _groundNormal = up;
    } else {
        // A character that was falling and met no ground gets the short probe, so it is not pulled
        // down early.
        ProbeGround(wasGrounded || _landed);
    }
    if (_grounded) {
        // The velocity follows the ground it walks on and keeps what speed the ground allows.
        const float speed = glm::length(Maths::ProjectOnPlane(_velocity, _groundNormal));
        _velocity = AlongSurface(_velocity, _groundNormal) * speed;
    } else if (wasGrounded) {
        _velocity += _platformVelocity;  // leaving a moving platform keeps its motion
    }
    _platformPose.reset();
    // Recorded after the probe, as the starting point for the next RidePlatform. The first step on
    // a platform therefore only takes its pose, and the ride begins with the one after.
    if (Collider* ground = _groundCollider.Get(); _grounded && ground && ground->_state)
        _platformPose = PhysicsWorld::Current().PoseOf(*ground);
    // Comes before the capsule is placed, so a position the controller sets here still reaches the
    // physics world.
    if (ICharacterController* controller = ActiveController()) controller->AfterCharacterUpdate(seconds);

    if (_capsule->_state) PhysicsWorld::Current().PlaceCapsule(*_capsule, _position, _rotation, false);
    if (OnMoved.HasSubscribers()) OnMoved.Raise(seconds);
}

void CharacterMotor::SetVelocity(const Vector3& velocity) {
    if (IsFinite(velocity, *this, "velocity")) _velocity = velocity;
}

void CharacterMotor::SetRotation(const Quaternion& rotation) {
    // A rotation of zero length cannot be normalised, so it is refused like one that is not
    // finite.
    if (IsFinite(Vector4(rotation.x, rotation.y, rotation.z, rotation.w), *this, "rotation") &&
        glm::length(rotation) > Maths::Epsilon)
        _rotation = glm::normalize(rotation);
}

void CharacterMotor::SetPosition(const Vector3& position) {
    if (!IsFinite(position, *this, "position")) return;
    // With both positions equal, Interpolate has no path to draw between the old place and the new
    // one. The velocity is kept.
    _position = _previousPosition = position;
    _previousRotation = _rotation;
    _grounded = _foundGround = false;
    _platformPose.reset();
    WriteTransform(_position, _rotation);
    if (CapsuleCollider* capsule = _capsule.Get(); capsule && capsule->_state)
        PhysicsWorld::Current().PlaceCapsule(*capsule, _position, _rotation, true);
}

void CharacterMotor::SetCapsule(float radius, float height, float centerHeight) {
    if (!_capsule) return;
    CapsuleCollider& capsule = *_capsule.Get();
    capsule.radius = radius;
    capsule.height = height;
    // Resets any sideways offset of the centre. If the new size reaches into something, the next
    // step's ResolveOverlaps pushes the motor out.
    capsule.center = {0, centerHeight, 0};
    capsule.Refresh();
    if (capsule._state) PhysicsWorld::Current().PlaceCapsule(capsule, _position, _rotation, true);
}

int CharacterMotor::OverlapCapsule(std::span<Collider*> colliders) const {
    if (!_capsule) return 0;
    const auto found =
        PhysicsWorld::Current().Overlap(Shape(), CapsuleCenter(_position), _rotation, Filter(false));
    // Colliders beyond the span's size are dropped, so a full span may mean that there were more.
    const std::size_t count = std::min(found.size(), colliders.size());
    std::copy_n(found.begin(), count, colliders.begin());
    return static_cast<int>(count);
}

void CharacterMotor::Interpolate(float fraction) {
    // Without interpolation the pose at the end of the step is shown at once.
    const float t = interpolate ? std::clamp(fraction, 0.f, 1.f) : 1.f;
    WriteTransform(glm::mix(_previousPosition, _position, t), glm::slerp(_previousRotation, _rotation, t));
}

void CharacterMotor::WriteTransform(const Vector3& position, const Quaternion& rotation) {
    if (position == _seenPosition && rotation == _seenRotation) return;
    Transform& t = GetTransform();
    t.SetPositionAndRotation(position, rotation);
    // Read back rather than copied from the arguments, because the transform may return slightly
    // different numbers than it was given. SyncTransform compares exactly and would take that
    // rounding for a move by other code.
    _seenPosition = t.Position();
    _seenRotation = t.Rotation();
}

void CharacterMotor::SyncTransform() {
    const Transform& t = GetTransform();
    if (t.Position() == _seenPosition && t.Rotation() == _seenRotation) return;
    // The rotation has to be set first, as SetPosition copies it into the previous pose and writes
    // it to the transform.
    _rotation = glm::normalize(t.Rotation());
    SetPosition(t.Position());
}
