/*
 * Holds the velocities, forces and target poses that code asks of a body, and leaves resting,
 * waking and membership to PhysicsWorld. The component joins the world when enabled and leaves it
 * when disabled. A vector that fails IsFinite is dropped and the earlier value stays.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

Rigidbody::~Rigidbody() {
    if (_state) PhysicsWorld::Current().Remove(*this);
}

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass, {.min = 0.0001})
        .Field("drag", &Rigidbody::drag, {.min = 0})
        .Field("angularDrag", &Rigidbody::angularDrag, {.min = 0})
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("interpolate", &Rigidbody::interpolate);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Current().Remove(*this); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!IsFinite(velocity, *this, "velocity")) return;
    _velocity = velocity;
    _velocityChanged = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!IsFinite(velocity, *this, "turning velocity")) return;
    _angularVelocity = velocity;
    _velocityChanged = true;
}

// With a mass of 2 and a vector of 10, Force adds 5 to the acceleration summed in _force, Impulse
// adds 5 to the velocity at once, and VelocityChange adds 10 whatever the mass.
void Rigidbody::AddForce(const Vector3& force, ForceKind mode) {
    if (isKinematic || !IsFinite(force, *this, "force")) return;
    // Code may set a mass of 0; the floor keeps the inverse finite, at about 10000.
    const float inverseMass = 1.f / std::max(mass, 0.0001f);
    switch (mode) {
        case ForceKind::Force: _force += force * inverseMass; break;
        case ForceKind::Impulse: SetVelocity(_velocity + force * inverseMass); break;
        case ForceKind::VelocityChange: SetVelocity(_velocity + force); break;
    }
}

void Rigidbody::MoveTo(const Vector3& position) {
    if (IsFinite(position, *this, "position")) _movePosition = position;
}

void Rigidbody::TurnTo(const Quaternion& rotation) { _moveRotation = rotation; }

bool Rigidbody::IsResting() const { return PhysicsWorld::Current().IsResting(*this); }

void Rigidbody::Wake() { PhysicsWorld::Current().Wake(*this); }
