#pragma once

#include "engine/base/maths.h"

class btVector3;
class btQuaternion;
class btTransform;

/// Conversions between our vectors and Bullet's, for the physics sources that speak to Bullet.
btVector3 ToBullet(const Vector3& vector);
btQuaternion ToBullet(const Quaternion& rotation);
btTransform ToBullet(const Vector3& position, const Quaternion& rotation);
Vector3 FromBullet(const btVector3& vector);
Quaternion FromBullet(const btQuaternion& rotation);
