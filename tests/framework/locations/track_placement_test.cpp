/*
 * Checks the geometry of TrackPlacement alone, with no LocationRef around it. A placement takes a
 * starting point and a target transform, measures the offset between them on the chosen axes, and
 * gives the point at a set distance along that offset; the other axes keep the starting point's
 * values. Rotation is chosen by a separate mode and depends on the same two inputs.
 */
#include "platform/framework/locations/track_placement.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

constexpr float PLACEMENT_TOLERANCE = 1e-5f;
const glm::bvec3 HORIZONTAL{true, false, true};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, PLACEMENT_TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, PLACEMENT_TOLERANCE);
    EXPECT_NEAR(actual.z, expected.z, PLACEMENT_TOLERANCE);
}

// The angle between two rotations, in degrees.
float Between(const glm::quat& a, const glm::quat& b) { return runtime::Angle(a, b); }

class TrackPlacementTest : public ::testing::Test {
protected:
    TrackPlacementTest() {
        m_Target.GetTransform().SetPosition({2.0f, 1.0f, 0.0f});
        m_Target.GetTransform().SetRotation(runtime::EulerToQuaternion({0.0f, 90.0f, 0.0f}));
    }

    runtime::World m_World;
    runtime::SceneObject& m_Target = m_World.CreateObject("target");
    const runtime::Transform& Target() const { return m_Target.GetTransform(); }
};

TEST_F(TrackPlacementTest, StandsTheDistanceAwayOnTheChosenAxesKeepingTheOthers) {
    // From (6, 5, 3): the horizontal offset from the target is (4, 3), five units long.
    const TrackPlacement placement(2.5f, HORIZONTAL, TrackRotation::None);
    // Halving the offset (4, 3) to length 2.5 gives (2, 1.5); added to the target's x = 2 and z =
    // 0 that is (4, 1.5), with Y left at 5.
    ExpectNear(placement.GetPosition({6.0f, 5.0f, 3.0f}, Target()), {4.0f, 5.0f, 1.5f});

    const TrackPlacement everyAxis(1.0f, glm::bvec3(true), TrackRotation::None);
    // The offset is (0, 3, 0); cut to length 1 it ends at y = 1 + 1 = 2.
    ExpectNear(everyAxis.GetPosition({2.0f, 4.0f, 0.0f}, Target()), {2.0f, 2.0f, 0.0f});

    const TrackPlacement onTop(0.0f, glm::bvec3(true), TrackRotation::None);
    // Distance zero lands on the target from anywhere.
    ExpectNear(onTop.GetPosition({9.0f, 9.0f, 9.0f}, Target()), {2.0f, 1.0f, 0.0f});
}

TEST_F(TrackPlacementTest, FromOnTheTargetStandsInFrontOfIt) {
    // The target faces +X (turned 90 degrees about +Y).
    const TrackPlacement placement(1.5f, HORIZONTAL, TrackRotation::None);
    // Only Y differs, so the horizontal offset has no direction and the target's facing is used: x
    // = 2 + 1.5 = 3.5.
    ExpectNear(placement.GetPosition({2.0f, 7.0f, 0.0f}, Target()), {3.5f, 7.0f, 0.0f});
    EXPECT_FALSE(placement.HasRotation());
}

TEST_F(TrackPlacementTest, RotationModes) {
    const glm::vec3 from{2.0f, 1.0f, -4.0f};  // behind the target along −Z
    const glm::quat facingPlusZ = runtime::LookRotation({0.0f, 0.0f, 1.0f});
    const glm::quat facingMinusZ = runtime::LookRotation({0.0f, 0.0f, -1.0f});
    const glm::quat facingMinusX = runtime::LookRotation({-1.0f, 0.0f, 0.0f});

    struct Case {
        TrackRotation mode;
        glm::quat expected;
    };
    // The first two modes depend on the starting point, the last two only on the target, which
    // faces +X.
    const Case cases[] = {
        {TrackRotation::TowardsTarget, facingPlusZ},
        {TrackRotation::AwayFromTarget, facingMinusZ},
        {TrackRotation::SameAsTarget, Target().Rotation()},
        {TrackRotation::OppositeOfTarget, facingMinusX},
    };
    for (const Case& c : cases) {
        const TrackPlacement placement(1.0f, HORIZONTAL, c.mode);
        EXPECT_TRUE(placement.HasRotation());
        EXPECT_NEAR(Between(placement.GetRotation(from, Target()), c.expected), 0.0f, 0.01f)
            << static_cast<int>(c.mode);
    }
    // A mode outside the enum is accepted by the constructor and refused only when a rotation is
    // asked for.
    const TrackPlacement stray(1.0f, HORIZONTAL, static_cast<TrackRotation>(9));
    EXPECT_THROW(stray.GetRotation(from, Target()), runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::framework
