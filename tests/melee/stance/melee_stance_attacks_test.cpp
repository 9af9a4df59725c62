/*
 * Tests the stance as the way in for presses, scripted skills, reactions, hits and cancels, and
 * checks the attack state that each leads to. A press only enters the buffer and waits for the
 * next Step, whereas PlaySkill, PlayReaction, Hit and ForceCancel take effect before they return,
 * so several tests check results without stepping. A press is matched against the combo trees of
 * the equipped weapons, and a hit on a running skill is weighed against the poise that skill
 * brought. Leaving for idle frees the character, points it back at its primary target and restores
 * its gravity.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "melee/duel_fixture.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/melee_stance.h"
#include "melee/utilities/melee_phase_name.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee::test {
namespace {

class MeleeStanceAttacksTest : public DuelFixture {};

TEST_F(MeleeStanceAttacksTest, BeforeItsFirstEnableTheStanceHasNoAttackState) {
    // Created on its own and never enabled, so it has no character. Each call below has to be
    // harmless in that condition and must not bring an attack state into being.
    MeleeStance stance;
    EXPECT_EQ(stance.CurrentPhase(), MeleePhase::None);
    EXPECT_EQ(stance.GetAttacks().Current(), nullptr);
    stance.TryToCancel();
    // With nothing running there is nothing to refuse, so the attempt counts as successful.
    EXPECT_TRUE(stance.LastCancelSuccessful());
    stance.ForceCancel();
    stance.ResetHitsBuffer();
    stance.PlaySkill(m_Weapon, m_Slash, nullptr);
    stance.PlayReaction(nullptr, {}, MakeReaction(1.0f, 0.0f), false);
    stance.Hit(m_Attacker, {}, *m_Slash);
    EXPECT_EQ(stance.GetAttacks().Current(), nullptr);
    EXPECT_EQ(stance.CurrentPhase(), MeleePhase::None);
    EXPECT_EQ(stance.Args().Self(), nullptr);
}

TEST_F(MeleeStanceAttacksTest, EnablingGoesIdleWithArgsOnTheCharacterAndItsTarget) {
    EXPECT_TRUE(m_AttackerStance.IsEnabled());
    EXPECT_EQ(m_AttackerStance.GetAttacks().Current(), &m_AttackerStance.GetAttacks().IdleState());
    EXPECT_EQ(m_AttackerStance.Args().Self(), &m_AttackerObject);
    // The target was set after the enable: the stance follows the change event.
    EXPECT_EQ(m_AttackerStance.Args().Target(), &m_DefenderObject);
    // Clearing the target raises the change event too, so the args must not keep pointing at the
    // old one.
    m_Attacker.GetCombat().SetPrimaryTarget(nullptr);
    EXPECT_EQ(m_AttackerStance.Args().Target(), nullptr);
}

TEST_F(MeleeStanceAttacksTest, DisablingAndEnablingTheCharacterCancelsTheRunningSkill) {
    StartSlash();
    // Switched off and on without a Step between, so the cancel has to come from the disable and
    // enable themselves and not from an update.
    m_AttackerObject.SetActive(false);
    m_AttackerObject.SetActive(true);
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::None);
    EXPECT_FALSE(m_Attacker.IsBusy());
    EXPECT_TRUE(m_AttackerStance.GetAttacks().SkillState().Cancel()->IsCancelled());
}

TEST_F(MeleeStanceAttacksTest, AnUnmatchedPressOnAnIdleStanceIsConsumed) {
    std::vector<MeleeKey> used;
    // This event is raised when a press is used, so its single entry shows that idle consumed B
    // although no combo item matches it. Left in the buffer, the press could still act later.
    m_AttackerStance.EventInputExecute().Subscribe(this,
                                                   [&](MeleeKey key) { used.push_back(key); });
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_EQ(used, std::vector<MeleeKey>{MeleeKey::B});
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::None);
    EXPECT_FALSE(m_AttackerStance.GetInput().HasExecuteInQueue());
}

TEST_F(MeleeStanceAttacksTest, PlaySkillAimsAtThePrimaryTargetAndClearsTheBuffer) {
    // Queued first, so that the empty buffer below shows PlaySkill dropping it. Otherwise the A
    // would still be waiting for the scripted skill's recovery.
    m_AttackerStance.InputExecute(MeleeKey::A);
    m_AttackerStance.PlaySkill(m_Weapon, m_Slash2, nullptr);
    const Attacks& attacks = m_AttackerStance.GetAttacks();
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Anticipation);
    EXPECT_EQ(attacks.ComboSkill(), m_Slash2);
    // A scripted skill does not come from a combo tree, so there is neither an item ID nor a tree,
    // even though a weapon was passed.
    EXPECT_EQ(attacks.ComboId(), -1);
    EXPECT_EQ(attacks.Combos(), nullptr);
    EXPECT_EQ(m_AttackerStance.Args().Target(), &m_DefenderObject);
    EXPECT_FALSE(m_AttackerStance.GetInput().HasExecuteInQueue());

    runtime::SceneObject& dummy = m_World.CreateObject("dummy");
    // Replaces the skill that is still in anticipation. A target passed explicitly wins over the
    // primary one that a null target falls back to.
    m_AttackerStance.PlaySkill(nullptr, m_Slash, &dummy);
    EXPECT_EQ(m_AttackerStance.Args().Target(), &dummy);
    EXPECT_EQ(attacks.ComboSkill(), m_Slash);
}

TEST_F(MeleeStanceAttacksTest, AHitMidSkillInterruptsOnlyWhenItBreaksThePoise) {
    m_Slash->SetPoiseArmor(framework::GetNumberConstant::Create(2.0));
    m_DefenderStance.PlaySkill(nullptr, m_Slash, nullptr);
    // Starting the skill fills the poise with its armour, here 2, before a hit arrives.
    EXPECT_FLOAT_EQ(m_Defender.GetCombat().GetPoise().Current(), 2.0f);

    m_DefenderStance.Hit(m_Attacker, {}, *m_Slash2);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Anticipation);
    // The hit takes 1 from the 2. Poise is left over, so the skill plays on; the next hit brings
    // it to 0 and breaks it.
    EXPECT_FLOAT_EQ(m_Defender.GetCombat().GetPoise().Current(), 1.0f);

    // Broken: the defender has no hit reaction to fall back on, so the reaction ends at once.
    m_DefenderStance.Hit(m_Attacker, {}, *m_Slash2);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::None);
    EXPECT_FALSE(m_Defender.IsBusy());
}

TEST_F(MeleeStanceAttacksTest, AHitTakesTheAttackingSkillsPoiseDamage) {
    m_Slash->SetPoiseArmor(framework::GetNumberConstant::Create(3.0));
    // Set apart from the 1 that Slash2 takes by default, so 3 - 2 = 1 can only come from the
    // attacking skill's own value.
    m_Slash2->SetPoiseDamage(framework::GetNumberConstant::Create(2.0));
    m_DefenderStance.PlaySkill(nullptr, m_Slash, nullptr);
    m_DefenderStance.Hit(m_Attacker, {}, *m_Slash2);
    EXPECT_FLOAT_EQ(m_Defender.GetCombat().GetPoise().Current(), 1.0f);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Anticipation);
}

// Every phase of a skill is armoured by its poise: a hit the poise holds leaves the skill
// playing in the phase it was in.
class MeleeStancePoiseArmourTest : public MeleeStanceAttacksTest,
                                   public ::testing::WithParamInterface<MeleePhase> {};

TEST_P(MeleeStancePoiseArmourTest, HoldsAHitInThisPhaseOfTheSkill) {
    m_Slash->SetPoiseArmor(framework::GetNumberConstant::Create(2.0));
    StartSlash();
    // Wrapped because a fatal failure in StepUntil would otherwise let the test go on and deliver
    // the hit in the wrong phase.
    ASSERT_NO_FATAL_FAILURE(StepUntil(GetParam()));
    m_AttackerStance.Hit(m_Defender, {}, *m_Slash2);
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), GetParam());
    // 2 - 1 = 1: the hit did land and was paid for in poise, so the unchanged phase is not the
    // result of an ignored hit.
    EXPECT_FLOAT_EQ(m_Attacker.GetCombat().GetPoise().Current(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Phases, MeleeStancePoiseArmourTest,
                         ::testing::Values(MeleePhase::Anticipation, MeleePhase::Strike,
                                           MeleePhase::Recovery),
                         [](const ::testing::TestParamInfo<MeleePhase>& phase) {
                             // Names each case after its phase in the test output. GoogleTest
                             // needs these names to be unique and made of letters, digits or
                             // underscores.
                             return std::string(MeleePhaseName(phase.param));
                         });

TEST_F(MeleeStanceAttacksTest, AStrikeOfASyncedSkillNeverReactsThroughHit) {
    // Motion warp together with a sync reaction is what makes a skill synced; the next test
    // changes only the motion.
    m_Slash2->SetMotion(MeleeMotion::MotionWarp);
    m_Slash2->SetSyncReaction(MakeReaction(1.0f, 0.0f));
    m_DefenderStance.PlaySkill(nullptr, m_Slash, nullptr);
    m_DefenderStance.Hit(m_Attacker, {}, *m_Slash2);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Anticipation);
    // The poise is untouched at 1, so the hit was turned away before it was weighed. The same hit
    // from an unsynced skill in the next test brings it to 0.
    EXPECT_FLOAT_EQ(m_Defender.GetCombat().GetPoise().Current(), 1.0f);
}

// Only a motion-warp skill starts its sync reaction: any other skill's strikes land as usual.
TEST_F(MeleeStanceAttacksTest, AStrikeOfASkillThatNeverSyncsReactsThroughHit) {
    m_Slash2->SetMotion(MeleeMotion::RootMotion);
    m_Slash2->SetSyncReaction(MakeReaction(1.0f, 0.0f));
    m_DefenderStance.PlaySkill(nullptr, m_Slash, nullptr);
    m_DefenderStance.Hit(m_Attacker, {}, *m_Slash2);
    // The poise is broken, but the defender has no reaction to play yet. Only the second hit,
    // after a default one is set, can show up as the reaction phase.
    EXPECT_FLOAT_EQ(m_Defender.GetCombat().GetPoise().Current(), 0.0f);

    m_Defender.GetCombat().SetDefaultReaction(MakeReaction());
    m_DefenderStance.Hit(m_Attacker, {}, *m_Slash2);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_EQ(m_DefenderStance.Args().Target(), &m_AttackerObject);
}

TEST_F(MeleeStanceAttacksTest, AReactionHoldsUntilItsBlendOutBegins) {
    // One second at speed 2 with a 0.1 s blend-out: 0.4 s.
    m_DefenderStance.PlayReaction(&m_AttackerObject, {{0.0f, 0.0f, 1.0f}, 3.0f},
                                  MakeReaction(2.0f, 0.25f), false);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_TRUE(m_Defender.IsBusy());
    // Gravity is halved only while the reaction runs; the check at the end expects the full 1
    // again.
    EXPECT_FLOAT_EQ(m_Defender.GetMotion().GravityInfluence(), 0.5f);
    EXPECT_EQ(m_DefenderStance.Args().Target(), &m_AttackerObject);
    EXPECT_FLOAT_EQ(m_DefenderStance.GetAttacks().ReactionInput().power, 3.0f);

    // The cancel time is 0.25 s, or frame 16, so this is the last frame on which a cancel is
    // refused.
    Step(15);  // 0.234375, before the cancel time
    m_DefenderStance.TryToCancel();
    EXPECT_FALSE(m_DefenderStance.LastCancelSuccessful());
    Step(10);  // 0.390625
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Reaction);
    // One second at speed 2 is 0.5 s, less the blend-out of 0.1 s. The 0.4 s left are 25.6 frames,
    // so the reaction still holds on frame 25 and ends on 26.
    Step();  // 0.40625
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::None);
    EXPECT_FALSE(m_Defender.IsBusy());
    EXPECT_FLOAT_EQ(m_Defender.GetMotion().GravityInfluence(), 1.0f);
    EXPECT_FALSE(m_Defender.GetGestures().IsPlaying());
}

TEST_F(MeleeStanceAttacksTest, AReactionThatCannotRunEndsAtOnce) {
    // The asset is empty, with no animation to play. The call must return in idle without a Step,
    // or the character would stay busy in a reaction that has no end.
    m_DefenderStance.PlayReaction(nullptr, {}, std::make_shared<framework::ReactionAsset>(), false);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::None);
    EXPECT_FALSE(m_Defender.IsBusy());
}

TEST_F(MeleeStanceAttacksTest, AChargePressHoldsTheChargeStateUntilCancelled) {
    ComboItem charge = TapItem(m_Slash2);
    charge.SetKey(MeleeKey::B);
    // Starts from a tap item and turns it into a charge item, which is matched against the charge
    // channel instead of the execute one.
    charge.SetMode(MeleeMode::Charge);
    const int chargeId = m_Weapon->Combos().CombosEmbed().AddRoot(std::move(charge));
    m_AttackerStance.InputCharge(MeleeKey::B);
    Step();
    const Attacks& attacks = m_AttackerStance.GetAttacks();
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Charge);
    EXPECT_EQ(attacks.ChargeId(), chargeId);
    EXPECT_EQ(attacks.ChargeSkill(), m_Slash2);
    EXPECT_TRUE(m_Attacker.IsBusy());
    // Holding a charge has no cancel window to wait for, so the attempt succeeds at once and frees
    // the character.
    m_AttackerStance.TryToCancel();
    EXPECT_TRUE(m_AttackerStance.LastCancelSuccessful());
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::None);
    EXPECT_FALSE(m_Attacker.IsBusy());
}

TEST_F(MeleeStanceAttacksTest, TheChargePoseHoldsOnItsLayerAndEndsByWhatFollows) {
    m_Slash2->Charge().SetState(
        framework::StateData::FromClip(std::make_shared<runtime::AnimationClip>("Hold", 1.0f)));
    ComboItem charge = TapItem(m_Slash2);
    charge.SetKey(MeleeKey::B);
    charge.SetMode(MeleeMode::Charge);
    // With no timeout the release further down counts immediately, without holding the charge
    // first.
    charge.SetTimeout(framework::GetNumberConstant::Create(0.0));
    ComboTree& tree = m_Weapon->Combos().CombosEmbed();
    const int chargeId = tree.AddRoot(std::move(charge));
    const framework::StateLayers& layers = m_Attacker.GetStateLayers();

    // Ending in idle: the pose blends out with the charge skill's transition-out after 0.2 s.
    m_AttackerStance.InputCharge(MeleeKey::B);
    Step();
    const framework::StateLayerPlay* pose = layers.Find(6);
    // Looked up through the layers again after each change, because the play is removed once it
    // has blended out.
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->Config().DelayIn(), 0.15f);
    EXPECT_FALSE(pose->IsStopping());
    m_AttackerStance.ForceCancel();
    ASSERT_TRUE(layers.Find(6)->IsStopping());
    EXPECT_EQ(layers.Find(6)->StopDelay(), 0.2f);
    EXPECT_EQ(layers.Find(6)->StopTransitionOut(), 0.25f);

    // Released into its skill: the pose is cut once the skill has blended in.
    Step(64);
    // The 64 frames are a full second, longer than the 0.2 s delay and 0.25 s blend together, so
    // the layer is empty and the second charge starts afresh.
    ASSERT_EQ(layers.Find(6), nullptr);
    m_AttackerStance.InputCharge(MeleeKey::B);
    Step();
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    ASSERT_EQ(m_AttackerStance.GetAttacks().ComboId(), chargeId);
    ASSERT_TRUE(layers.Find(6)->IsStopping());
    EXPECT_EQ(layers.Find(6)->StopDelay(), 0.1f);
    // A zero transition is a cut. It goes unseen only because the 0.1 s delay lets the skill cover
    // the pose first.
    EXPECT_EQ(layers.Find(6)->StopTransitionOut(), 0.0f);
}

TEST_F(MeleeStanceAttacksTest, AChargeReleasedAfterItsTimeoutPlaysItsSkill) {
    ComboItem charge = TapItem(m_Slash2);
    charge.SetKey(MeleeKey::B);
    charge.SetMode(MeleeMode::Charge);  // timeout 1 s
    const int chargeId = m_Weapon->Combos().CombosEmbed().AddRoot(std::move(charge));
    m_AttackerStance.InputCharge(MeleeKey::B);
    Step();
    Step(32);  // half a second: too early, and no tap item of B to fall back on
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    // An early release does not return to the charge: the press is used up, and with nothing to
    // play the stance goes idle.
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::None);

    m_AttackerStance.InputCharge(MeleeKey::B);
    // The first of these steps reads the press and enters the charge; the other 64 hold it for one
    // full second, the timeout. The charge does not release itself then, but waits for the execute
    // press.
    Step(65);
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Charge);
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    const Attacks& attacks = m_AttackerStance.GetAttacks();
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Anticipation);
    EXPECT_EQ(attacks.ComboId(), chargeId);
    EXPECT_EQ(attacks.ComboSkill(), m_Slash2);
}

TEST_F(MeleeStanceAttacksTest, GoingIdleReAimsAtThePrimaryTargetAndAHitReactionAtTheAttacker) {
    runtime::SceneObject& dummy = m_World.CreateObject("dummy");
    // Aims at an object other than the primary target, so the change back on going idle can be
    // seen.
    m_AttackerStance.PlaySkill(m_Weapon, m_Slash, &dummy);
    ASSERT_EQ(m_AttackerStance.Args().Target(), &dummy);
    m_AttackerStance.ForceCancel();
    EXPECT_EQ(m_AttackerStance.Args().Target(), &m_DefenderObject);

    // Makes the primary target someone other than the attacker; otherwise the last check could not
    // tell which of the two the reaction turned to.
    m_Defender.GetCombat().SetPrimaryTarget(&dummy);
    m_Defender.GetCombat().SetDefaultReaction(MakeReaction());
    m_DefenderStance.Hit(m_Attacker, {}, *m_Slash);
    ASSERT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_EQ(m_DefenderStance.Args().Target(), &m_AttackerObject);
}

// A charge item of key B that may be released at once: a charge and its release pressed in one
// frame play its skill only when the charge press is read first and the charge state reads the
// release as it begins.
TEST_F(MeleeStanceAttacksTest, AChargeAndItsReleaseInOneFrameAreReadChargeFirst) {
    ComboItem charge = TapItem(m_Slash2);
    charge.SetKey(MeleeKey::B);
    charge.SetMode(MeleeMode::Charge);
    charge.SetTimeout(framework::GetNumberConstant::Create(0.0));
    const int chargeId = m_Weapon->Combos().CombosEmbed().AddRoot(std::move(charge));
    // Pressed before the charge on purpose, so that the order of the presses cannot give the right
    // result. B has no tap item: a release read first would be used up in idle and leave the
    // charge held.
    m_AttackerStance.InputExecute(MeleeKey::B);
    m_AttackerStance.InputCharge(MeleeKey::B);
    Step();
    EXPECT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Anticipation);
    EXPECT_EQ(m_AttackerStance.GetAttacks().ComboId(), chargeId);
    EXPECT_EQ(m_AttackerStance.GetAttacks().ComboSkill(), m_Slash2);
}

TEST_F(MeleeStanceAttacksTest, TheFirstEquippedWeaponWhoseTreeMatchesPlays) {
    auto axe = std::make_shared<MeleeWeapon>();
    axe->SetId("axe");
    axe->Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
    // Also on the default key A, so both weapons match the press in StartSlash and only the equip
    // order decides between them.
    axe->Combos().CombosEmbed().AddRoot(TapItem(MakeSkill("Chop")));
    ComboItem kick = TapItem(MakeSkill("Kick"));
    kick.SetKey(MeleeKey::B);
    const int kickId = axe->Combos().CombosEmbed().AddRoot(std::move(kick));
    (void)m_Attacker.GetCombat().Equip(axe);

    StartSlash();
    EXPECT_EQ(m_AttackerStance.GetAttacks().Weapon(), m_Weapon);
    EXPECT_EQ(m_AttackerStance.GetAttacks().ComboSkill(), m_Slash);

    // The sword has no item of B: the axe's plays.
    m_AttackerStance.ForceCancel();
    m_AttackerStance.InputExecute(MeleeKey::B);
    Step();
    EXPECT_EQ(m_AttackerStance.GetAttacks().Weapon(), axe);
    EXPECT_EQ(m_AttackerStance.GetAttacks().ComboId(), kickId);
}

// The charge channel walks the equipped weapons in the same order: both trees hold a charge of
// B, and the sword's, equipped first, is the one held.
TEST_F(MeleeStanceAttacksTest, TheFirstEquippedWeaponWhoseTreeMatchesHoldsTheCharge) {
    // Builds the same kind of item for both trees, so that the two weapons differ only in their
    // skill and in the order they were equipped.
    const auto ChargeOfB = [](std::shared_ptr<Skill> skill) {
        ComboItem charge = TapItem(std::move(skill));
        charge.SetKey(MeleeKey::B);
        charge.SetMode(MeleeMode::Charge);
        return charge;
    };
    const int swordChargeId = m_Weapon->Combos().CombosEmbed().AddRoot(ChargeOfB(m_Slash2));
    auto axe = std::make_shared<MeleeWeapon>();
    axe->SetId("axe");
    axe->Combos().SetCombosFrom(ComboSelector::CombosFrom::Embedded);
    axe->Combos().CombosEmbed().AddRoot(ChargeOfB(MakeSkill("Heave")));
    (void)m_Attacker.GetCombat().Equip(axe);

    m_AttackerStance.InputCharge(MeleeKey::B);
    Step();
    ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Charge);
    EXPECT_EQ(m_AttackerStance.GetAttacks().Weapon(), m_Weapon);
    EXPECT_EQ(m_AttackerStance.GetAttacks().ChargeId(), swordChargeId);
    // The skill names the winner beyond doubt: IDs belong to a tree, so the ID alone might be
    // equal in both.
    EXPECT_EQ(m_AttackerStance.GetAttacks().ChargeSkill(), m_Slash2);
}

}  // namespace
}  // namespace riposte::melee::test
