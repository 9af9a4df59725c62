/*
 * Checks that a character's moves and turns reach its transform at once, without a step, and that
 * gravity influences stored under integer keys are multiplied into one factor.
 */
#include "platform/framework/characters/motion_driver.h"

#include <gtest/gtest.h>

#include "platform/runtime/math/rotation.h"
#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

class MotionDriverTest : public testing::CharacterFixture {
protected:
    MotionDriver& m_Motion = m_Character.GetMotion();
};

TEST_F(MotionDriverTest, MovesAndTurnsTheCharacterAtOnce) {
    runtime::SceneObject& parent = m_World.CreateObject("platform");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    m_Object.GetTransform().SetParent(&parent.GetTransform(), false);

    m_Motion.MoveBy({1.0f, 0.0f, -2.0f});
    m_Motion.MoveBy({0.0f, 0.5f, 0.0f});
    // The character sits on a parent at x = 10 and both moves add up: 10 + 1 on x, 0.5 on y and -2
    // on z.
    EXPECT_EQ(m_Object.GetTransform().Position(), glm::vec3(11.0f, 0.5f, -2.0f));

    const glm::quat facingBack = runtime::EulerToQuaternion({0.0f, 180.0f, 0.0f});
    m_Motion.SetRotation(facingBack);
    EXPECT_NEAR(glm::dot(m_Object.GetTransform().Rotation(), facingBack), 1.0f, 1e-6f);
}

TEST_F(MotionDriverTest, GravityInfluencesCombineByKey) {
    EXPECT_EQ(m_Motion.GravityInfluence(), 1.0f);
    m_Motion.SetGravityInfluence(1, 0.5f);
    m_Motion.SetGravityInfluence(2, 0.25f);
    // The factor is the product of the keyed values: 0.5 * 0.25 = 0.125. With key 1 replaced by 2
    // it becomes 0.5, and with no keys left it is 1.
    EXPECT_EQ(m_Motion.GravityInfluence(), 0.125f);
    m_Motion.SetGravityInfluence(1, 2.0f);  // replaces key 1
    EXPECT_EQ(m_Motion.GravityInfluence(), 0.5f);
    m_Motion.RemoveGravityInfluence(2);
    // Key 7 was never set, and removing it changes nothing.
    m_Motion.RemoveGravityInfluence(7);
    EXPECT_EQ(m_Motion.GravityInfluence(), 2.0f);
    m_Motion.RemoveGravityInfluence(1);
    EXPECT_EQ(m_Motion.GravityInfluence(), 1.0f);
}

}  // namespace
}  // namespace riposte::framework
