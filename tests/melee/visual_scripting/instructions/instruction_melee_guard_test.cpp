/*
 * Runs the guard instructions on the fixture's defender and reads the result straight from
 * m_DefenderGuard. No test names a character, so the instructions act on their default one, which
 * is the defender. The fixture hands the defender a shield first, because the defense limits come
 * from it. Each test then changes the guard or the character's state, runs an instruction to
 * completion and compares the guard.
 */
#include <gtest/gtest.h>

#include <memory>

#include "melee/visual_scripting/instructions/instruction_fixture.h"
#include "melee/visual_scripting/instructions/instruction_melee_reset_block_time.h"
#include "melee/visual_scripting/instructions/instruction_melee_reset_break_time.h"
#include "melee/visual_scripting/instructions/instruction_melee_reset_parry_time.h"
#include "melee/visual_scripting/instructions/instruction_melee_set_defense.h"
#include "melee/visual_scripting/instructions/instruction_melee_start_blocking.h"
#include "melee/visual_scripting/instructions/instruction_melee_stop_blocking.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee::test {
namespace {

class InstructionMeleeGuardTest : public InstructionFixture {
protected:
    InstructionMeleeGuardTest() { GiveDefenderAShield(); }
};

TEST_F(InstructionMeleeGuardTest, SetDefenseIsKeptWithinTheShieldsPoints) {
    // The upper clamp results below rest on this maximum, so the test stops here if the shield
    // differs.
    ASSERT_EQ(m_DefenderGuard.MaxDefense(), 10.0f);
    InstructionMeleeSetDefense set;
    set.m_Value = framework::GetNumberConstant::Create(4.0);
    EXPECT_TRUE(Run(set).IsCompleted());
    EXPECT_EQ(m_DefenderGuard.Defense(), 4.0f);
    set.m_Value = framework::GetNumberConstant::Create(150.0);
    (void)Run(set);
    // 150 is cut to the shield's 10, and the -5 that follows is raised to 0.
    EXPECT_EQ(m_DefenderGuard.Defense(), 10.0f);
    set.m_Value = framework::GetNumberConstant::Create(-5.0);
    (void)Run(set);
    EXPECT_EQ(m_DefenderGuard.Defense(), 0.0f);
    set.m_Value = framework::GetNumberConstant::Create(1e300);  // beyond the float range
    (void)Run(set);
    EXPECT_EQ(m_DefenderGuard.Defense(), 10.0f);
}

TEST_F(InstructionMeleeGuardTest, ResetsPutEachTimeBackToNoTime) {
    // Three different times make a reset that touches the wrong one show up in the checks on the
    // others.
    m_DefenderGuard.SetLastBlockTime(1.0);
    m_DefenderGuard.SetLastParryTime(2.0);
    m_DefenderGuard.SetLastBreakTime(3.0);

    EXPECT_TRUE(Run(InstructionMeleeResetParryTime()).IsCompleted());
    EXPECT_EQ(m_DefenderGuard.LastParryTime(), -999.0);
    EXPECT_EQ(m_DefenderGuard.LastBlockTime(), 1.0);
    EXPECT_EQ(m_DefenderGuard.LastBreakTime(), 3.0);

    EXPECT_TRUE(Run(InstructionMeleeResetBlockTime()).IsCompleted());
    EXPECT_EQ(m_DefenderGuard.LastBlockTime(), -999.0);
    EXPECT_EQ(m_DefenderGuard.LastBreakTime(), 3.0);

    EXPECT_TRUE(Run(InstructionMeleeResetBreakTime()).IsCompleted());
    EXPECT_EQ(m_DefenderGuard.LastBreakTime(), -999.0);
}

TEST_F(InstructionMeleeGuardTest, StartAndStopBlockingRaiseAndLowerTheGuard) {
    const InstructionMeleeStartBlocking start;
    const InstructionMeleeStopBlocking stop;
    // The run still completes while busy; only the guard stays lowered.
    m_Defender.SetBusy();
    EXPECT_TRUE(Run(start).IsCompleted());
    EXPECT_FALSE(m_DefenderGuard.IsRaised()) << "refused while busy";
    m_Defender.SetAvailable();
    (void)Run(start);
    EXPECT_TRUE(m_DefenderGuard.IsRaised());
    EXPECT_TRUE(Run(stop).IsCompleted());
    EXPECT_FALSE(m_DefenderGuard.IsRaised());
}

}  // namespace
}  // namespace riposte::melee::test
