/*
 * Checks the three forms a LocationRef can take: empty, fixed parts, and tracking a live target.
 * Each query is given the user, because a tracked place is worked out from where that user and the
 * target stand at the moment of the call. The Has functions tell whether a part exists; the Get
 * functions still answer when it does not, with a zero position or the identity rotation.
 */
#include "platform/framework/locations/location_ref.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/math/rotation.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

// The glm constructor takes w first.
const glm::quat IDENTITY(1.0f, 0.0f, 0.0f, 0.0f);

class LocationRefTest : public ::testing::Test {
protected:
    runtime::World m_World;
    runtime::SceneObject& m_User = m_World.CreateObject("user");
    runtime::SceneObject& m_Target = m_World.CreateObject("target");
};

TEST_F(LocationRefTest, EmptyLocationHasNothing) {
    const LocationRef empty;
    EXPECT_FALSE(empty.HasPosition(&m_User));
    EXPECT_FALSE(empty.HasRotation(&m_User));
    EXPECT_EQ(empty.GetPosition(&m_User), glm::vec3(0.0f));
    EXPECT_EQ(empty.GetRotation(&m_User), IDENTITY);
}

TEST_F(LocationRefTest, FixedPartsAreGivenToAnyUser) {
    const glm::quat turned = runtime::EulerToQuaternion({0.0f, 45.0f, 0.0f});
    const LocationRef both(glm::vec3(1.0f, 2.0f, 3.0f), turned);
    for (const runtime::SceneObject* user :
         {&m_User, static_cast<runtime::SceneObject*>(nullptr)}) {
        EXPECT_TRUE(both.HasPosition(user));
        EXPECT_EQ(both.GetPosition(user), glm::vec3(1.0f, 2.0f, 3.0f));
        EXPECT_TRUE(both.HasRotation(user));
        EXPECT_EQ(both.GetRotation(user), turned);
    }
    const LocationRef positionOnly(glm::vec3(4.0f), std::nullopt);
    EXPECT_TRUE(positionOnly.HasPosition(&m_User));
    EXPECT_FALSE(positionOnly.HasRotation(&m_User));
}

TEST_F(LocationRefTest, TrackedLocationFollowsItsTargetLiveUntilItIsDestroyed) {
    const LocationRef tracked = LocationRef::Tracking(
        m_Target, TrackPlacement(1.0f, glm::bvec3(true, false, true), TrackRotation::SameAsTarget));
    m_User.GetTransform().SetPosition({0.0f, 0.5f, -3.0f});

    EXPECT_TRUE(tracked.HasPosition(&m_User));
    // The user is 3 behind the target on Z, so distance 1 gives z = -1; Y is not a chosen axis and
    // stays at the user's 0.5.
    EXPECT_EQ(tracked.GetPosition(&m_User), glm::vec3(0.0f, 0.5f, -1.0f));
    // With no user there is no point to measure the distance from.
    EXPECT_FALSE(tracked.HasPosition(nullptr));

    m_Target.GetTransform().SetPosition({5.0f, 0.0f, -3.0f});
    const glm::quat turned = runtime::EulerToQuaternion({0.0f, 30.0f, 0.0f});
    m_Target.GetTransform().SetRotation(turned);
    // The horizontal offset to the user is now (-5, 0), so x = 5 - 1 = 4.
    EXPECT_EQ(tracked.GetPosition(&m_User), glm::vec3(4.0f, 0.5f, -3.0f));
    EXPECT_TRUE(tracked.HasRotation(&m_User));
    EXPECT_NEAR(runtime::Angle(tracked.GetRotation(&m_User), turned), 0.0f, 0.01f);

    m_World.Destroy(m_Target);
    EXPECT_FALSE(tracked.HasPosition(&m_User));
    EXPECT_FALSE(tracked.HasRotation(&m_User));
    EXPECT_EQ(tracked.GetPosition(&m_User), glm::vec3(0.0f));
}

TEST_F(LocationRefTest, TrackedLocationWithoutRotationModeHasNoRotation) {
    const LocationRef tracked = LocationRef::Tracking(m_Target, TrackPlacement());
    EXPECT_TRUE(tracked.HasPosition(&m_User));
    EXPECT_FALSE(tracked.HasRotation(&m_User));
    EXPECT_EQ(tracked.GetRotation(&m_User), IDENTITY);
}

}  // namespace
}  // namespace riposte::framework
