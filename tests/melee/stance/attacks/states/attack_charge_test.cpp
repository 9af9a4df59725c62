/*
 * Drives the charge state of a melee attack through the attacker's stance, from the key press to
 * the ways a charge can end. A press is queued with InputCharge or InputExecute and takes effect
 * in the next Step, after which the phase and the machine's combo or charge ids tell what was
 * chosen. The choice comes from the weapon's combo tree, which the tests extend with further roots
 * or children. A Step lasts 1/64 s, so 64 of them make up the one-second timeout exactly.
 */
#include "melee/stance/attacks/states/attack_charge.h"

#include <gtest/gtest.h>

#include <memory>

#include "melee/duel_fixture.h"
#include "melee/stance/attacks/attacks.h"
#include "platform/framework/animation/animation_configs.h"
#include "platform/framework/animation/state_data.h"
#include "platform/framework/animation/state_layers.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee::test {
namespace {

// The sword also holds a root charge item of key B playing "Slash 2" (timeout 1 s), whose
// skill has no charge pose.
class AttackChargeTest : public DuelFixture {
protected:
    // Starts from a tap item and changes key and mode, so the rest of the item stays as TapItem
    // made it. The id returned by AddRoot is how tests reach the item later, because the item
    // itself is moved into the tree.
    AttackChargeTest() {
        ComboItem charge = TapItem(m_Slash2);
        charge.SetKey(MeleeKey::B);
        charge.SetMode(MeleeMode::Charge);
        m_ChargeId = Tree().AddRoot(std::move(charge));
    }

    // Refers to the weapon's own tree, so items added in the middle of a test are found by the
    // next press.
    ComboTree& Tree() { return m_Weapon->Combos().CombosEmbed(); }
    const Attacks& Machine() const { return m_AttackerStance.GetAttacks(); }
    MeleePhase Phase() const { return m_AttackerStance.CurrentPhase(); }
    // Presses B to charge and runs the frame that starts the charge.
    void StartCharge() {
        m_AttackerStance.InputCharge(MeleeKey::B);
        Step();
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(Phase(), MeleePhase::Charge);
    }

    int m_ChargeId = -1;
};

TEST_F(AttackChargeTest, AnAutoReleasingChargePlaysItsSkillOnceItsTimeoutHasPassed) {
    // With auto release on, no InputExecute is needed: the timeout alone ends the charge.
    Tree().Get(m_ChargeId)->SetAutoRelease(true);
    StartCharge();
    Step(63);  // 0.984375 s
    EXPECT_EQ(Phase(), MeleePhase::Charge);
    Step();  // 1 s
    EXPECT_EQ(Phase(), MeleePhase::Anticipation);
    EXPECT_EQ(Machine().ComboSkill(), m_Slash2);
}

// At 32 / 64 = 0.5 s the charge item is not yet due, so its own skill must not play. The tap root
// shares key B and differs in mode, and its id proves which of the two was taken.
TEST_F(AttackChargeTest, AnEarlyReleaseFallsBackToATapOfItsKey) {
    ComboItem tap = TapItem(m_Slash);
    tap.SetKey(MeleeKey::B);
    const int tapId = Tree().AddRoot(std::move(tap));
    StartCharge();
    Step(32);  // half of the timeout
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_EQ(Phase(), MeleePhase::Anticipation);
    EXPECT_EQ(Machine().ComboId(), tapId);
    EXPECT_EQ(Machine().ComboSkill(), m_Slash);
}

TEST_F(AttackChargeTest, AChargePressThatMatchesNothingEndsTheCharge) {
    StartCharge();
    m_AttackerStance.InputCharge(MeleeKey::C);
    Step();
    EXPECT_EQ(Phase(), MeleePhase::None);
    EXPECT_FALSE(m_Attacker.IsBusy());
}

TEST_F(AttackChargeTest, WithoutAValidPoseTheChargeLeavesItsLayerAlone) {
    // Another state holds the charge skill's layer; a charge without a pose never touches it.
    framework::StateLayers& layers = m_Attacker.GetStateLayers();
    const int layer = m_Slash2->ChargeLayer();
    layers.SetState(
        framework::StateData::FromClip(std::make_shared<runtime::AnimationClip>("Stance", 1.0f)),
        layer, framework::BlendMode::Blend, framework::StateConfig(0.0f, 1.0f, 1.0f, 0.1f, 0.1f));
    const framework::StateLayerPlay* before = layers.Find(layer);
    StartCharge();
    m_AttackerStance.ForceCancel();
    // The entry must still be the same one before it is dereferenced. A charge that wrongly played
    // or stopped something on this layer would replace it or leave it stopping.
    ASSERT_EQ(layers.Find(layer), before);
    EXPECT_FALSE(before->IsStopping());
    EXPECT_EQ(before->Config().DelayIn(), 0.0f);
}

TEST_F(AttackChargeTest, SkillAndChargeEntriesLowerTheGuard) {
    auto shield = std::make_shared<ScriptedShield>();
    (void)m_Attacker.GetCombat().Equip(std::make_shared<ShieldBearer>(shield));
    framework::Guard& guard = m_Attacker.GetCombat().GetGuard();
    ASSERT_TRUE(guard.Raise());
    StartCharge();
    EXPECT_FALSE(guard.IsRaised());

    // Cancelling ends the charge so that the guard can be raised again and the skill entry is
    // tested on its own.
    m_AttackerStance.ForceCancel();
    ASSERT_TRUE(guard.Raise());
    StartSlash();
    EXPECT_EQ(Phase(), MeleePhase::Anticipation);
    EXPECT_FALSE(guard.IsRaised());
}

TEST_F(AttackChargeTest, AChargePressChainsOnlyIntoAChargeChildOfTheHeldItem) {
    // The held item's own key again: the item is a root, not a child of itself.
    StartCharge();
    m_AttackerStance.InputCharge(MeleeKey::B);
    Step();
    EXPECT_EQ(Phase(), MeleePhase::None);

    ComboItem child = TapItem(m_Slash);
    child.SetKey(MeleeKey::C);
    child.SetMode(MeleeMode::Charge);
    const int childId = Tree().AddChild(m_ChargeId, std::move(child));
    // The unmatched press above ended the first charge, so a new one has to be started before the
    // child can be reached.
    StartCharge();
    m_AttackerStance.InputCharge(MeleeKey::C);
    Step();
    EXPECT_EQ(Phase(), MeleePhase::Charge);
    // The phase is Charge before and after the press, so only the id and the skill show that the
    // child took over.
    EXPECT_EQ(Machine().ChargeId(), childId);
    EXPECT_EQ(Machine().ChargeSkill(), m_Slash);
}

}  // namespace
}  // namespace riposte::melee::test
