/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component with no change of axes or scale.
 */
#include "engine/physics/bullet_maths.h"

#include <LinearMath/btTransform.h>

btVector3 ToBullet(const Vector3& vector) { return {vector.x, vector.y, vector.z}; }

btQuaternion ToBullet(const Quaternion& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

Quaternion FromBullet(const btQuaternion& rotation) {
    // The engine's quaternion takes w first, whereas Bullet's takes it last.
    return Quaternion(rotation.w(), rotation.x(), rotation.y(), rotation.z());
}
