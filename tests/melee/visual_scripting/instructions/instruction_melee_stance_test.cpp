/*
 * Runs the instructions that drive a character's melee stance: queued input, skills, hit memory,
 * cancels and reactions. An instruction acts on its default character, the defender, unless On
 * aims it at another object. Running skills advance only as the tests step the fixture, so the
 * step counts decide which phase an instruction meets. Results are read from the stance, its input
 * and its attacks, or from labels written to the attacker's journal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "melee/stance/attacks/attacks.h"
#include "melee/visual_scripting/instructions/instruction_fixture.h"
#include "melee/visual_scripting/instructions/instruction_melee_input_charge.h"
#include "melee/visual_scripting/instructions/instruction_melee_input_set_buffer.h"
#include "melee/visual_scripting/instructions/instruction_melee_react.h"
#include "melee/visual_scripting/instructions/instruction_melee_reset_hits_buffer.h"
#include "melee/visual_scripting/instructions/instruction_melee_skill.h"
#include "melee/visual_scripting/instructions/instruction_melee_try_cancel.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee::test {
namespace {

using InstructionMeleeStanceTest = InstructionFixture;

TEST_F(InstructionMeleeStanceTest, InputChargeWithoutACharacterDoesNothingAndEndsAtOnce) {
    // The button has no CharacterHost, so the instruction finds no stance to reach. Both stances
    // are checked to show that it does not fall back to the player.
    const auto charge = On<InstructionMeleeInputCharge>(m_Button);
    EXPECT_TRUE(Run(*charge).IsCompleted());
    EXPECT_FALSE(m_DefenderStance.GetInput().HasChargeInQueue());
    EXPECT_FALSE(m_AttackerStance.GetInput().HasChargeInQueue());
    EXPECT_EQ(m_Button.GetComponent<framework::CharacterHost>(), nullptr);
}

TEST_F(InstructionMeleeStanceTest, InputChargeAndBufferWindowReachThePlayersStance) {
    InstructionMeleeInputCharge charge;  // the player: the defender
    charge.m_Key = MeleeKey::D;
    EXPECT_TRUE(Run(charge).IsCompleted());
    Input& input = m_DefenderStance.GetInput();
    // The charge must have been queued for this to succeed; the key is then read from the input
    // after the charge is consumed.
    ASSERT_TRUE(input.ConsumeCharge());
    EXPECT_EQ(input.ChargeKey(), MeleeKey::D);

    InstructionMeleeInputSetBuffer buffer;
    EXPECT_TRUE(Run(buffer).IsCompleted());
    // The instruction's own default is written here, before a value is set.
    EXPECT_EQ(m_DefenderStance.BufferWindow(), 0.5f);
    buffer.m_BufferWindow = framework::GetNumberConstant::Create(1.25);
    (void)Run(buffer);
    EXPECT_EQ(m_DefenderStance.BufferWindow(), 1.25f);
}

TEST_F(InstructionMeleeStanceTest, PlaySkillWithANonMeleeWeaponPlaysItWithoutAWeapon) {
    const auto play = On<InstructionMeleeSkill>(m_AttackerObject);
    // A plain framework weapon, not a melee one, so the attacks are expected to hold no weapon
    // while the skill still plays.
    play->m_Weapon = FixedWeapon::Create(std::make_shared<framework::Weapon>());
    EXPECT_TRUE(Run(*play).IsCompleted());
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::None) << "a none skill plays nothing";

    play->m_Skill = GetSkillInstance::Create(m_Slash2);
    EXPECT_TRUE(Run(*play).IsCompleted());
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Anticipation);
    EXPECT_EQ(m_AttackerStance.GetAttacks().ComboSkill(), m_Slash2);
    EXPECT_EQ(m_AttackerStance.GetAttacks().Weapon(), nullptr);
}

TEST_F(InstructionMeleeStanceTest, ResetSkillHitsLetsTheRunningSkillStrikeAgain) {
    // The striker and the body must both be in place before the slash starts, since the hit comes
    // from their contact.
    AddStriker(m_AttackerObject, "blade", {0.0f, 0.0f, 1.25f});
    AddBody(m_DefenderObject);
    m_Slash->OnHitInstructions().Add(std::make_unique<testing::RecordingInstruction>("hit"));
    // Counts "hit" labels afresh at each call, so one lambda serves before and after the reset.
    const auto hits = [&] {
        const std::vector<std::string> labels = m_AttackerJournal.Labels();
        return std::count(labels.begin(), labels.end(), "hit");
    };
    StartSlash();
    StepUntil(MeleePhase::Strike);
    // A reference to the live state, so the later checks see the buffer as the reset and the next
    // strike leave it.
    const AttackSkill& skill = m_AttackerStance.GetAttacks().SkillState();
    ASSERT_EQ(hits(), 1);
    Step();
    ASSERT_EQ(hits(), 1) << "struck once per run";

    const auto reset = On<InstructionMeleeResetHitsBuffer>(m_AttackerObject);
    EXPECT_TRUE(Run(*reset).IsCompleted());
    EXPECT_TRUE(skill.HitsBuffer().empty());
    Step();  // the blade still touches the defender, which is struck again
    EXPECT_EQ(hits(), 2);
    EXPECT_EQ(skill.HitsBuffer().size(), 1u);
}

// With the default marks a slash refuses cancels from frame 13 to 44 of its run and accepts
// them again in its late recovery.
TEST_F(InstructionMeleeStanceTest, TryCancelKeepsWhetherTheCancelSucceeded) {
    const auto cancel = On<InstructionMeleeTryCancel>(m_AttackerObject);
    StartSlash();
    // Frame 30 lies between 13 and 44, so the cancel is refused and the strike goes on.
    Step(30);
    ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Strike);
    EXPECT_TRUE(Run(*cancel).IsCompleted());
    EXPECT_FALSE(m_AttackerStance.LastCancelSuccessful());
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Strike);

    // 30 + 15 = 45, the first frame past 44, so the same instruction now succeeds and ends the
    // skill.
    Step(15);
    ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Recovery);
    (void)Run(*cancel);
    EXPECT_TRUE(m_AttackerStance.LastCancelSuccessful());
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::None);
}

TEST_F(InstructionMeleeStanceTest, ReactPlaysTheReactionWithTheGettersHit) {
    InstructionMeleeReact react;
    // Without a reaction the run completes and nothing starts.
    EXPECT_TRUE(Run(react).IsCompleted());
    EXPECT_EQ(m_DefenderStance.GetAttacks().GetReactionAsset(), nullptr) << "no reaction";

    react.m_Reaction = std::make_shared<MeleeReaction>();
    react.m_Force = framework::GetNumberConstant::Create(3.0);
    react.m_Attacker = framework::GetSceneObjectInstance::Create(&m_AttackerObject);
    EXPECT_TRUE(Run(react).IsCompleted());
    const Attacks& attacks = m_DefenderStance.GetAttacks();
    EXPECT_EQ(attacks.GetReactionAsset(), react.m_Reaction);
    // The direction is never set above, so this is the instruction's default; the power comes from
    // the 3.0 given.
    EXPECT_EQ(attacks.ReactionInput().direction, glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(attacks.ReactionInput().power, 3.0f);
    EXPECT_TRUE(attacks.ReactionFallback());
}

}  // namespace
}  // namespace riposte::melee::test
