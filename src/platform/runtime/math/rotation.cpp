#include "platform/runtime/math/rotation.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/math/angles.h"
#include "platform/runtime/math/interpolation.h"

namespace riposte::runtime {
namespace {

// Below this cosine of the pitch the rotation counts as gimbal-locked: yaw and roll turn about
// the same axis, so the whole turn is read as yaw. It sits just above the rounding noise of a
// float quaternion; above it the yaw is still read directly (see QuaternionToEuler).
constexpr double GIMBAL_LOCK_COSINE = 1e-6;

// Cosine of the angle between two directions below which they count as opposite.
constexpr float OPPOSITE_COSINE = -1.0f + 1e-6f;

// Rotation matrix of a unit quaternion, row-major, in double for a precise read-back.
struct RotationMatrix {
    double m[3][3];
};

RotationMatrix ToMatrix(const glm::quat& rotation) {
    const glm::dquat q = glm::normalize(glm::dquat(rotation));
    const double xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const double xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const double wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{{1.0 - 2.0 * (yy + zz), 2.0 * (xy - wz), 2.0 * (xz + wy)},
             {2.0 * (xy + wz), 1.0 - 2.0 * (xx + zz), 2.0 * (yz - wx)},
             {2.0 * (xz - wy), 2.0 * (yz + wx), 1.0 - 2.0 * (xx + yy)}}};
}

float WrappedDegrees(double radians) {
    return WrapAngle(static_cast<float>(glm::degrees(radians)));
}

}  // namespace

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    if (IsZero(axis)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat EulerToQuaternion(const glm::vec3& degrees) {
    return AngleAxis(degrees.y, VECTOR_UP) * AngleAxis(degrees.x, VECTOR_RIGHT) *
           AngleAxis(degrees.z, VECTOR_FORWARD);
}

glm::vec3 QuaternionToEuler(const glm::quat& rotation) {
    // R = Ry · Rx · Rz, so R[1][2] = −sin x, R[0][2] / R[2][2] = tan y and R[1][0] / R[1][1] = tan
    // z.
    const RotationMatrix r = ToMatrix(rotation);
    const double pitchCosine = std::sqrt(r.m[1][0] * r.m[1][0] + r.m[1][1] * r.m[1][1]);
    const double x = std::atan2(-r.m[1][2], pitchCosine);
    // Locked, R's first column reads (cos y, ·, −sin y) once the roll is taken as zero.
    const double y = pitchCosine < GIMBAL_LOCK_COSINE ? std::atan2(-r.m[2][0], r.m[0][0])
                                                      : std::atan2(r.m[0][2], r.m[2][2]);
    // The roll is read from what is left after undoing x and y (Rxᵀ · Ryᵀ · R = Rz). Close to the
    // lock y is poorly conditioned, but its error is a turn about nearly the same axis as the
    // roll's, so reading the roll from the remainder makes the three angles rebuild R anyway.
    const double sinX = std::sin(x), cosX = std::cos(x);
    const double sinY = std::sin(y), cosY = std::cos(y);
    const double rollCos = cosY * r.m[0][0] - sinY * r.m[2][0];
    const double rollSin = cosX * r.m[1][0] + sinX * (sinY * r.m[0][0] + cosY * r.m[2][0]);
    const double z = std::atan2(rollSin, rollCos);
    return {WrappedDegrees(x), WrappedDegrees(y), WrappedDegrees(z)};
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    if (IsZero(from) || IsZero(to)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 a = glm::normalize(from);
    const glm::vec3 b = glm::normalize(to);
    const float cosine = glm::dot(a, b);
    if (cosine < OPPOSITE_COSINE) {
        // Half a turn about any axis across `from`.
        glm::vec3 axis = glm::cross(a, VECTOR_RIGHT);
        if (IsZero(axis)) axis = glm::cross(a, VECTOR_UP);
        return AngleAxis(180.0f, axis);
    }
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (IsZero(forward)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = glm::normalize(forward);
    const glm::vec3 right = IsZero(up) ? glm::vec3(0.0f) : glm::cross(glm::normalize(up), f);
    if (IsZero(right)) return FromToRotation(VECTOR_FORWARD, f);
    const glm::vec3 r = glm::normalize(right);
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // Half the angle between the 4-vectors (taken on the same hemisphere) is a quarter of the
    // rotation angle; atan2 keeps it precise near 0 where acos is not.
    const glm::quat end = glm::dot(a, b) < 0.0f ? -b : b;
    const float quarter = std::atan2(glm::length(a - end), glm::length(a + end));
    return glm::degrees(4.0f * quarter);
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    if (glm::dot(from, from) == 0.0f || glm::dot(to, to) == 0.0f) return 0.0f;
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace riposte::runtime
