#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/math/math_constants.h"

// Rotations. A quaternion q turns a vector v as q * v (GLM's product): turning +Z by +90 degrees
// about +Y gives +X, and a positive angle about +X tips +Z down towards −Y.
namespace riposte::runtime {

// The rotation of `degrees` about `axis` (normalized here); identity for a zero axis.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

// The rotation of Euler angles (x, y, z) in degrees: z first, then x, then y (qy * qx * qz).
glm::quat EulerToQuaternion(const glm::vec3& degrees);

// The Euler angles of a quaternion in degrees, each in [0, 360), such that EulerToQuaternion
// gives the same rotation back. At gimbal lock (x at 90 or 270) z reads 0 and y carries the
// whole turn about the vertical.
glm::vec3 QuaternionToEuler(const glm::quat& rotation);

// The shortest-arc rotation that turns direction `from` onto direction `to`; identity when
// either is zero.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

// The rotation that turns +Z onto `forward` and +Y as close to `up` as it can go. A zero forward
// gives identity; an up hint parallel to forward (or zero) gives the shortest arc from +Z.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = VECTOR_UP);

// The angle in degrees of the rotation between unit quaternions a and b, in [0, 180].
float Angle(const glm::quat& a, const glm::quat& b);

// The unsigned angle in degrees between two directions, in [0, 180]; 0 when either is zero.
float Angle(const glm::vec3& from, const glm::vec3& to);

// The angle from `from` to `to` in degrees, signed as the turn about `axis`: positive when
// from × to points along axis (+Z to +X about +Y reads +90), negative when it points away.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// `from` turned towards `to` by at most maxDegrees (not negative), along the shorter arc.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

}  // namespace riposte::runtime
