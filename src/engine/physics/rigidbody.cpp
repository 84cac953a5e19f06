#include "engine/physics/rigidbody.h"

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
    _velocity = velocity;
    _velocityChanged = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    _angularVelocity = velocity;
    _velocityChanged = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic) return;
    const float inverseMass = 1.f / std::max(mass, 0.0001f);
    switch (mode) {
        case ForceMode::Force: _force += force * inverseMass; break;
        case ForceMode::Acceleration: _force += force; break;
        case ForceMode::Impulse: SetVelocity(_velocity + force * inverseMass); break;
        case ForceMode::VelocityChange: SetVelocity(_velocity + force); break;
    }
}

void Rigidbody::MovePosition(const Vector3& position) { _movePosition = position; }

void Rigidbody::MoveRotation(const Quaternion& rotation) { _moveRotation = rotation; }

bool Rigidbody::IsSleeping() const { return PhysicsWorld::Current().IsSleeping(*this); }

void Rigidbody::WakeUp() { PhysicsWorld::Current().WakeUp(*this); }
