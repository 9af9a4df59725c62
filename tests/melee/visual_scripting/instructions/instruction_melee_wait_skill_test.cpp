/*
 * Checks when a wait on the attacker's skill ends: on reaching a finishing phase, at once when
 * nothing plays, or when the character is destroyed. StartWait launches the instruction and hands
 * back its task, which the tests poll between steps of the fixture. The phase rule itself is also
 * checked without a world, through the static HasFinished.
 */
#include "melee/visual_scripting/instructions/instruction_melee_wait_skill.h"

#include <gtest/gtest.h>

#include <tuple>

#include "melee/visual_scripting/instructions/instruction_fixture.h"
#include "platform/runtime/core/errors.h"

namespace riposte::melee::test {
namespace {

using UntilPhase = InstructionMeleeWaitSkill::UntilPhase;

class InstructionMeleeWaitSkillTest : public InstructionFixture {
protected:
    // A wait on the attacker for `until`, started now.
    runtime::Task<> StartWait(UntilPhase until) {
        // Kept in the fixture because the task may still be running after this method returns and
        // uses the instruction. A second call replaces the first instruction, so the earlier task
        // must be finished or gone by then.
        m_Wait = On<InstructionMeleeWaitSkill>(m_AttackerObject);
        m_Wait->m_Until = until;
        return Run(*m_Wait);
    }

    std::unique_ptr<InstructionMeleeWaitSkill> m_Wait;
};

TEST_F(InstructionMeleeWaitSkillTest,
       FinishStrikeStartedInAnticipationEndsOnTheFirstRecoveryFrame) {
    StartSlash();
    ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Anticipation);
    const runtime::Task<> wait = StartWait(UntilPhase::FinishStrike);
    EXPECT_FALSE(wait.IsDone());
    bool sawStrike = false;
    // The limit of 128 steps lets the test fail instead of looping forever if the wait never ends.
    for (int i = 0; i < 128 && !wait.IsDone(); ++i) {
        Step();
        const MeleePhase phase = m_AttackerStance.CurrentPhase();
        sawStrike = sawStrike || phase == MeleePhase::Strike;
        // Checked both ways at each step: the wait may not end early in the strike, nor outlast
        // the first recovery frame.
        EXPECT_EQ(wait.IsDone(), phase == MeleePhase::Recovery) << "step " << i;
    }
    EXPECT_TRUE(sawStrike);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(InstructionMeleeWaitSkillTest, EitherWaitPassesAtOnceWhenNoSkillPlays) {
    EXPECT_TRUE(StartWait(UntilPhase::FinishStrike).IsCompleted());
    EXPECT_TRUE(StartWait(UntilPhase::FinishRecovery).IsCompleted());
}

TEST_F(InstructionMeleeWaitSkillTest, DestroyingTheCharacterEndsTheWait) {
    StartSlash();
    const runtime::Task<> wait = StartWait(UntilPhase::FinishRecovery);
    Step();
    ASSERT_FALSE(wait.IsDone());
    // The wait sees the loss on the following step, and ends as completed, not as faulted.
    m_World.Destroy(m_AttackerObject);
    Step();
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(InstructionMeleeWaitSkillTest, AStrayUntilValueFaultsTheRun) {
    // The error is kept in the task, so starting the wait does not throw; it surfaces only when
    // rethrown.
    const runtime::Task<> wait = StartWait(static_cast<UntilPhase>(7));
    ASSERT_TRUE(wait.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(wait.Error()), runtime::ArgumentOutOfRangeError);
}

// The two waits differ only in Recovery, which ends FinishStrike but not FinishRecovery.
TEST(InstructionMeleeWaitSkillRuleTest, EachPhaseEndsTheWaitsItShould) {
    // phase, FinishStrike over, FinishRecovery over
    const std::tuple<MeleePhase, bool, bool> cases[] = {
        {MeleePhase::None, true, true},     {MeleePhase::Reaction, true, true},
        {MeleePhase::Charge, true, true},   {MeleePhase::Anticipation, false, false},
        {MeleePhase::Strike, false, false}, {MeleePhase::Recovery, true, false},
    };
    for (const auto& [phase, strike, recovery] : cases) {
        EXPECT_EQ(InstructionMeleeWaitSkill::HasFinished(UntilPhase::FinishStrike, phase), strike)
            << int(phase);
        EXPECT_EQ(InstructionMeleeWaitSkill::HasFinished(UntilPhase::FinishRecovery, phase),
                  recovery)
            << int(phase);
    }
    EXPECT_THROW((void)InstructionMeleeWaitSkill::HasFinished(UntilPhase::FinishStrike,
                                                              static_cast<MeleePhase>(64)),
                 runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::melee::test
