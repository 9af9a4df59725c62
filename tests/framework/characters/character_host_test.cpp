#include "platform/framework/characters/character_host.h"

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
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
    m_Character.SetTimeMode(static_cast<TimeMode>(7));
    EXPECT_THROW((void)m_Character.CurrentTime(), runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::framework
