#include "platform/framework/characters/character_stance.h"

#include <gtest/gtest.h>

#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

class TestStance final : public CharacterStance {
public:
    int Id() const override { return 42; }
};

class CharacterStanceTest : public testing::CharacterFixture {};

TEST_F(CharacterStanceTest, EnableAndDisableMarkTheStance) {
    TestStance stance;
    EXPECT_FALSE(stance.IsEnabled());
    EXPECT_EQ(stance.Character(), nullptr);

    stance.OnEnable(m_Character);
    EXPECT_TRUE(stance.IsEnabled());
    stance.OnDisable(m_Character);
    EXPECT_FALSE(stance.IsEnabled());
}

TEST_F(CharacterStanceTest, CharacterReadsNoneOnceDestroyed) {
    TestStance stance;
    stance.SetCharacter(&m_Character);
    EXPECT_EQ(stance.Character(), &m_Character);

    m_World.Destroy(m_Object);
    EXPECT_EQ(stance.Character(), nullptr);
}

}  // namespace
}  // namespace riposte::framework
