/*
 * Checks a character's clock, feet position, state flags and the movement it takes from root
 * motion. The second fixture adds a one-second clip whose velocity and turn rate the tests choose;
 * they play it as a gesture, step the World and read the object's transform. A default step is a
 * quarter of a second, so the expected distances and angles are fractions of what the whole clip
 * would give.
 */
#include "platform/framework/characters/character_host.h"

#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/rotation.h"
#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

using runtime::TimeMode;

class CharacterHostTest : public testing::CharacterFixture {};

TEST_F(CharacterHostTest, ClockFollowsTheTimeMode) {
    m_World.GetTime().SetTimeScale(0.5f);
    Step(4);  // one second of real time, half a second of game time

    EXPECT_EQ(m_Character.GetTimeMode(), TimeMode::Game);
    EXPECT_EQ(m_Character.CurrentTime(), 0.5);
    m_Character.SetTimeMode(TimeMode::Unscaled);
    EXPECT_EQ(m_Character.CurrentTime(), 1.0);
    EXPECT_EQ(&m_Character.GetSceneObject(), &m_Object);
}

TEST_F(CharacterHostTest, StrayTimeModeIsOutOfRange) {
    // The setter accepts a value outside the enumeration, and the error appears when the clock is
    // next read.
    m_Character.SetTimeMode(static_cast<TimeMode>(7));
    EXPECT_THROW((void)m_Character.CurrentTime(), runtime::ArgumentOutOfRangeError);
}

TEST_F(CharacterHostTest, FeetSitThePivotHeightBelowThePosition) {
    m_Object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    // The pivot height starts at zero, so the feet and the position coincide.
    EXPECT_EQ(m_Character.FeetPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    m_Character.SetPivotHeight(0.9f);
    EXPECT_EQ(m_Character.PivotHeight(), 0.9f);
    // The expected height is computed in float instead of being written as 1.1f, because the
    // comparison is exact and the two need not match to the last bit.
    EXPECT_EQ(m_Character.FeetPosition(), glm::vec3(1.0f, 2.0f - 0.9f, 3.0f));
}

TEST_F(CharacterHostTest, StateFlagsAndPlayerInput) {
    EXPECT_FALSE(m_Character.IsDead());
    EXPECT_FALSE(m_Character.IsBusy());
    EXPECT_TRUE(m_Character.RootMotionPosition());
    EXPECT_TRUE(m_Character.RootMotionRotation());
    EXPECT_EQ(m_Character.GetPlayer().InputDirection(), glm::vec3(0.0f));

    m_Character.SetDead(true);
    m_Character.SetBusy();
    m_Character.SetRootMotionPosition(false);
    m_Character.GetPlayer().SetInputDirection({0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(m_Character.IsDead());
    EXPECT_TRUE(m_Character.IsBusy());
    EXPECT_FALSE(m_Character.RootMotionPosition());
    // The two root motion flags are independent: switching position off leaves rotation on.
    EXPECT_TRUE(m_Character.RootMotionRotation());
    EXPECT_EQ(m_Character.GetPlayer().InputDirection(), glm::vec3(0.0f, 0.0f, 1.0f));
    m_Character.SetAvailable();
    EXPECT_FALSE(m_Character.IsBusy());
}

// A character facing +X plays a one-second lunge moving 2 units forward and turning 90 degrees.
class RootMotionTest : public CharacterHostTest {
protected:
    RootMotionTest() {
        // The velocity is local to the character. The yaw of 90 degrees set below turns local +z
        // into world +x, so the lunge moves 2 units per second along x.
        m_Lunge->SetRootMotionVelocity({0.0f, 0.0f, 2.0f});
        m_Object.GetTransform().SetRotation(runtime::EulerToQuaternion({0.0f, 90.0f, 0.0f}));
    }

    void Play(bool rootMotion) {
        m_Character.GetGestures().CrossFade(m_Lunge, nullptr, BlendMode::Blend,
                                            GestureConfig(0.0f, 0.0f, 1.0f, rootMotion, 0.1f, 0.1f),
                                            true);
    }
    glm::vec3 Position() const { return m_Object.GetTransform().Position(); }
    float Yaw() const { return runtime::QuaternionToEuler(m_Object.GetTransform().Rotation()).y; }

    // This initialiser runs before the constructor's body, which already uses the clip.
    std::shared_ptr<runtime::AnimationClip> m_Lunge =
        std::make_shared<runtime::AnimationClip>("Lunge", 1.0f);
};

TEST_F(RootMotionTest, MovesTheCharacterAlongItsFacingWhilePositionIsAllowed) {
    Play(true);
    Step(2);
    // Two steps make half a second, and at 2 units per second that is 1 unit.
    EXPECT_NEAR(Position().x, 1.0f, 1e-5f);
    m_Character.SetRootMotionPosition(false);
    Step();
    EXPECT_NEAR(Position().x, 1.0f, 1e-5f);
    m_Character.SetRootMotionPosition(true);
    // The blocked step used up a quarter second of the clip without moving anyone, and that
    // distance is not made up later. One quarter second remains, worth 0.5 units, so the total is
    // 1.5 and not 2.
    Step(3);  // the last quarter second of the clip, then nothing
    EXPECT_NEAR(Position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(Position().z, 0.0f, 1e-5f);
}

TEST_F(RootMotionTest, TurnsTheCharacterWhileRotationIsAllowed) {
    m_Lunge->SetRootMotionVelocity(glm::vec3(0.0f));
    m_Lunge->SetRootMotionAngularVelocity(90.0f);
    Play(true);
    Step(2);
    // The character starts at 90 degrees and turns at 90 degrees per second, so half a second adds
    // 45.
    EXPECT_NEAR(Yaw(), 135.0f, 1e-3f);
    m_Character.SetRootMotionRotation(false);
    Step(2);
    EXPECT_NEAR(Yaw(), 135.0f, 1e-3f);
}

TEST_F(RootMotionTest, AGestureWithoutRootMotionOrAStoppedOneDoesNotMove) {
    Play(false);
    Step(2);
    EXPECT_EQ(Position(), glm::vec3(0.0f));

    Play(true);
    // Root motion is on this time, but the stop comes before the first step, and a stopped gesture
    // no longer moves the character.
    m_Character.GetGestures().Stop(*m_Lunge, 0.0f, 0.25f);
    Step(2);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace riposte::framework
