// The three "time since the last block, break or parry" conditions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "melee/duel_fixture.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_block.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_break.h"
#include "melee/visual_scripting/conditions/condition_melee_compare_time_last_parry.h"
#include "melee/visual_scripting/instructions/instruction_melee_reset_parry_time.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/framework/values/scene_object_getters.h"

namespace riposte::melee {
namespace {

using framework::BlockOutcome;

// The defender holds a shield whose answer each test picks; one frame has passed.
class ConditionMeleeCompareTimeTest : public test::DuelFixture {
protected:
    // A power of two, so one frame of 1/64 second is an exact binary fraction and the limit checks
    // below can be placed on the very frame where the limit is reached.
    static constexpr int SECOND = 64;  // frames

    ConditionMeleeCompareTimeTest() {
        (void)m_Defender.GetCombat().Equip(std::make_shared<test::ShieldBearer>(m_Shield));
        Step();
    }
    // A strike on the character's guard that ends with `outcome`.
    void Strike(BlockOutcome outcome) {
        // The guard asks the equipped shield for its answer, so the outcome must be set before the
        // strike is evaluated.
        m_Shield->outcome = outcome;
        (void)m_Guard.Evaluate({}, {&m_AttackerObject, &m_DefenderObject}, true, true);
    }
    framework::ScriptArgs Args() const { return {&m_DefenderObject, nullptr}; }

    // Shared with the bearer equipped in the constructor, so a change made here reaches the guard
    // without equipping again.
    std::shared_ptr<test::ScriptedShield> m_Shield = std::make_shared<test::ScriptedShield>();
    framework::Guard& m_Guard = m_Defender.GetCombat().GetGuard();
};

// The limit is left at its default of one second and compared strictly: 63 frames after the parry
// still pass, the 64th does not.
TEST_F(ConditionMeleeCompareTimeTest, ParryWithLimitOnePassesForOneSecondAndNotAfterReset) {
    const ConditionMeleeCompareTimeLastParry parry;
    EXPECT_FALSE(parry.Check(Args()));  // nothing parried yet
    Strike(BlockOutcome::Parry);
    EXPECT_TRUE(parry.Check(Args()));
    Step(SECOND - 1);
    EXPECT_TRUE(parry.Check(Args()));
    Step();  // one second: no longer less than the limit
    EXPECT_FALSE(parry.Check(Args()));

    // A fresh parry gives the reset something to clear. No frame passes between the two checks, so
    // the change from true to false can only come from the instruction.
    Strike(BlockOutcome::Parry);
    ASSERT_TRUE(parry.Check(Args()));
    InstructionMeleeResetParryTime reset;
    reset.m_Character = framework::GetSceneObjectInstance::Create(&m_DefenderObject);
    EXPECT_TRUE(reset.Run(Args()).IsCompleted());
    EXPECT_FALSE(parry.Check(Args()));
}

TEST_F(ConditionMeleeCompareTimeTest, TheLimitIsReadAgainstTheArgs) {
    ConditionMeleeCompareTimeLastBlock block;
    // With 2 seconds, 127 frames (1.984 s) pass and 128 frames (2.0 s) fail. Both ages are beyond
    // the default limit of one second, so the first check would fail if this value were not read.
    block.m_Time = framework::GetNumberConstant::Create(2.0);
    Strike(BlockOutcome::Block);
    Step(2 * SECOND - 1);
    EXPECT_TRUE(block.Check(Args()));
    Step();
    EXPECT_FALSE(block.Check(Args()));
}

TEST_F(ConditionMeleeCompareTimeTest, EachConditionFollowsItsOwnOutcome) {
    struct Case {
        BlockOutcome outcome;
        // The three conditions are separate types, so each row carries a factory that hands one
        // out through the common base.
        std::function<std::unique_ptr<framework::ScriptCondition>()> make;
    };
    const Case cases[] = {
        {BlockOutcome::Block,
         [] { return std::make_unique<ConditionMeleeCompareTimeLastBlock>(); }},
        {BlockOutcome::Break,
         [] { return std::make_unique<ConditionMeleeCompareTimeLastBreak>(); }},
        {BlockOutcome::Parry,
         [] { return std::make_unique<ConditionMeleeCompareTimeLastParry>(); }},
    };
    for (const Case& strike : cases) {
        // The wait outlasts the default one-second limit, so only the newest strike can still
        // pass. In the second round the block is 2 seconds old and fails while the break is fresh.
        Step(2 * SECOND);  // every earlier outcome is two seconds old
        Strike(strike.outcome);
        for (const Case& tested : cases) {
            EXPECT_EQ(tested.make()->Check(Args()), tested.outcome == strike.outcome)
                << "outcome " << static_cast<int>(strike.outcome) << ", condition for "
                << static_cast<int>(tested.outcome);
        }
    }
}

TEST_F(ConditionMeleeCompareTimeTest, AnObjectWithoutCharacterFails) {
    // A fresh block on the defender makes the condition true for that character, so the failures
    // below come from the args alone: first an object that has no character, then no object at
    // all.
    Strike(BlockOutcome::Block);
    const ConditionMeleeCompareTimeLastBlock block;
    EXPECT_FALSE(block.Check(framework::ScriptArgs(&m_World.CreateObject("prop"), nullptr)));
    EXPECT_FALSE(block.Check(framework::ScriptArgs()));
}

}  // namespace
}  // namespace riposte::melee
