/*
 * Checks how a ScriptArgs pairs a self object with a target and finds components on either side.
 * The fixture's object carries a CharacterHost and the added enemy has none, so a lookup's result
 * shows which side was searched. Copies, a null target and a destroyed object are covered as well.
 */
#include "platform/framework/scripting/script_args.h"

#include <gtest/gtest.h>

#include "platform/framework/characters/character_host.h"
#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

class ScriptArgsTest : public testing::CharacterFixture {
protected:
    runtime::SceneObject& m_Enemy = m_World.CreateObject("enemy");
};

TEST_F(ScriptArgsTest, HoldsSelfAndTargetAndLooksUpComponentsOnEitherSide) {
    const ScriptArgs args(m_Object, m_Enemy);

    EXPECT_EQ(args.Self(), &m_Object);
    EXPECT_EQ(args.Target(), &m_Enemy);
    EXPECT_EQ(args.ComponentFromSelf<CharacterHost>(), &m_Character);
    EXPECT_EQ(args.ComponentFromTarget<CharacterHost>(), nullptr);

    const ScriptArgs reversed(m_Enemy, m_Object);
    EXPECT_EQ(reversed.ComponentFromSelf<CharacterHost>(), nullptr);
    EXPECT_EQ(reversed.ComponentFromTarget<CharacterHost>(), &m_Character);
}

TEST_F(ScriptArgsTest, CopiesChangeTheirTargetIndependently) {
    const ScriptArgs original(m_Object, m_Enemy);
    ScriptArgs copy = original;

    // Retargeting the copy must leave the original on the enemy, so copies cannot share their
    // target.
    copy.ChangeTarget(m_Object);
    EXPECT_EQ(copy.Target(), &m_Object);
    EXPECT_EQ(copy.Self(), &m_Object);
    EXPECT_EQ(original.Target(), &m_Enemy);

    copy.ChangeTarget(nullptr);
    EXPECT_EQ(copy.Target(), nullptr);
    EXPECT_EQ(copy.ComponentFromTarget<CharacterHost>(), nullptr);
}

TEST_F(ScriptArgsTest, DestroyedSidesReadNone) {
    const ScriptArgs args(m_Object, m_Enemy);
    // No Step follows, so the self side has to read null at once, while the target side stays as
    // it was.
    m_World.Destroy(m_Object);

    EXPECT_EQ(args.Self(), nullptr);
    EXPECT_EQ(args.ComponentFromSelf<CharacterHost>(), nullptr);
    EXPECT_EQ(args.Target(), &m_Enemy);
    EXPECT_EQ(ScriptArgs().Self(), nullptr);
}

}  // namespace
}  // namespace riposte::framework
