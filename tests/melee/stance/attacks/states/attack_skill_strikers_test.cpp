/*
 * Checks which strikers a skill gathers for its strike phase, and when they start and stop
 * collecting. A run goes from the press through the strike to recovery or a forced cancel, and the
 * tests read the skill state's list together with the strikers' own shapes. The blade sits on a
 * child object and the pommel on the attacker itself, so one lookup has to cover both levels.
 */
#include <gtest/gtest.h>

#include "melee/duel_fixture.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/attacks/states/attack_skill.h"
#include "melee/striker/striker.h"

namespace riposte::melee {
namespace {

// The attacker's sword has no prop, so its strikers are the ones on the attacker and its
// children: a blade and a pommel.
class AttackSkillStrikersTest : public test::DuelFixture {
protected:
    AttackSkillStrikersTest() {
        m_Blade.SetID("blade");
        m_Pommel.SetID("pommel");
    }

    runtime::SceneObject& m_Arm = m_World.CreateObject("arm", &m_AttackerObject.GetTransform());
    Striker& m_Blade = m_Arm.AddComponent<Striker>();
    Striker& m_Pommel = m_AttackerObject.AddComponent<Striker>();
};

TEST_F(AttackSkillStrikersTest, StrikePhaseBeginsTheSkillsStrikersAndRecoveryStopsThem) {
    // Narrows the lookup to one ID; the pommel is the control that must stay out of it.
    m_Slash->Strike().SetUseStrikers(MeleeStrikers::ById);
    m_Slash->Strike().SetId("blade");
    StartSlash();
    EXPECT_TRUE(m_AttackerStance.GetAttacks().SkillState().Strikers().empty());

    StepUntil(MeleePhase::Strike);
    const auto& strikers = m_AttackerStance.GetAttacks().SkillState().Strikers();
    ASSERT_EQ(strikers.size(), 1u);
    EXPECT_EQ(strikers[0].Get(), &m_Blade);
    EXPECT_TRUE(m_Blade.GetShape().IsCollecting());
    EXPECT_FALSE(m_Pommel.GetShape().IsCollecting());

    StepUntil(MeleePhase::Recovery);
    EXPECT_FALSE(m_Blade.GetShape().IsCollecting());
}

TEST_F(AttackSkillStrikersTest, EveryStrikerFoundTakesPartAndLeavingTheSkillStopsThem) {
    StartSlash();
    StepUntil(MeleePhase::Strike);
    const auto& strikers = m_AttackerStance.GetAttacks().SkillState().Strikers();
    ASSERT_EQ(strikers.size(), 2u);  // the attacker's own before its child's, in the order found
    EXPECT_EQ(strikers[0].Get(), &m_Pommel);
    EXPECT_EQ(strikers[1].Get(), &m_Blade);

    // Leaves during the strike, so the recovery that would otherwise stop the strikers is not
    // reached.
    m_AttackerStance.ForceCancel();
    EXPECT_FALSE(m_Blade.GetShape().IsCollecting());
    EXPECT_FALSE(m_Pommel.GetShape().IsCollecting());
}

TEST_F(AttackSkillStrikersTest, AScriptedSkillWithoutAWeaponHitsNothing) {
    // The first null is the weapon. Both strikers still sit on the attacker, so the empty list
    // comes from the missing weapon.
    m_AttackerStance.PlaySkill(nullptr, m_Slash, nullptr);
    StepUntil(MeleePhase::Strike);
    EXPECT_TRUE(m_AttackerStance.GetAttacks().SkillState().Strikers().empty());
    EXPECT_FALSE(m_Blade.GetShape().IsCollecting());
}

}  // namespace
}  // namespace riposte::melee
