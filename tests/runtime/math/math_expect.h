#pragma once
// Comparisons of GLM values shared by the maths tests.

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace riposte::runtime::test {

// Both quaternions stand for the same rotation (q and −q alike): componentwise within tolerance
// once on the same hemisphere, so a tolerance t bounds the angle between them by about 4t radians.
inline void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected,
                               float tolerance = 1e-5f) {
    const glm::quat aligned = glm::dot(actual, expected) < 0.0f ? -actual : actual;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(aligned[i], expected[i], tolerance)
            << "actual (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z
            << ")";
    }
}

inline void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected,
                          float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace riposte::runtime::test
