#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "melee/duel_fixture.h"
#include "melee/shield/shield.h"
#include "melee/stance/attacks/attacks.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee::test {
namespace {

// End to end: the attacker's sword chains "Slash", "Slash 2" and "Slash 3" on A; each strikes
// with power 4 and records its name on a hit, without pausing time. The blade reaches into the
// defender's body from the first strike update of each skill. A parried attacker recoils. The
// defender carries a buckler with the default shield (10 points, a parry window of 0.25 s, a
// cooldown of 1 s) and flinches when hit.
class DuelTest : public DuelFixture {
protected:
    DuelTest() {
        AddStriker(m_AttackerObject, "blade", {0.0f, 0.0f, 1.25f});
        AddBody(m_DefenderObject);
        m_Weapon->Combos().CombosEmbed().AddChild(m_ChildId, TapItem(m_Slash3));
        for (const std::shared_ptr<Skill>& skill : Combo()) {
            skill->Effects().SetHitPause(false);
            skill->SetPower(framework::GetNumberConstant::Create(4.0));
            skill->OnHitInstructions().Add(
                std::make_unique<testing::RecordingInstruction>(skill->Name()));
        }
        m_Weapon->SetParriedReaction(m_Recoil);
        auto buckler = std::make_shared<MeleeWeapon>();
        buckler->SetId("buckler");
        buckler->SetShield(m_Shield);
        buckler->SetHitReaction(m_Flinch);
        (void)m_Defender.GetCombat().Equip(buckler);
        m_DefenderStance.GetAttacks().ReactionState().EventEnter().Subscribe(
            this, [this] { ++m_DefenderReactions; });
    }

    std::vector<std::shared_ptr<Skill>> Combo() const { return {m_Slash, m_Slash2, m_Slash3}; }
    // The skills that hit, in order.
    std::vector<std::string> Hits() const {
        std::vector<std::string> hits;
        for (const std::string& label : m_AttackerJournal.Labels()) {
            if (!label.ends_with(" done")) hits.push_back(label);
        }
        return hits;
    }
    framework::Guard& DefenderGuard() { return m_Defender.GetCombat().GetGuard(); }

    // Plays the whole combo, pressing A during each strike so that the recovery chains, and
    // calls `atStrike` with the run (0, 1, 2) on the frame each strike begins.
    template <class F>
    void PlayCombo(F atStrike) {
        StartSlash();
        const std::vector<std::shared_ptr<Skill>> combo = Combo();
        for (int run = 0; run < 3; ++run) {
            ASSERT_EQ(m_AttackerStance.GetAttacks().ComboSkill(), combo[run]);
            StepUntil(MeleePhase::Strike);
            atStrike(run);
            if (run < 2) m_AttackerStance.InputExecute(MeleeKey::A);
            StepUntil(MeleePhase::Recovery);
            if (run < 2) StepUntil(MeleePhase::Anticipation);
        }
        StepUntil(MeleePhase::None);
    }

    std::shared_ptr<Skill> m_Slash3 = MakeSkill("Slash 3");
    std::shared_ptr<Shield> m_Shield = std::make_shared<Shield>();
    std::shared_ptr<framework::ReactionAsset> m_Recoil = MakeReaction();
    std::shared_ptr<framework::ReactionAsset> m_Flinch = MakeReaction();
    int m_DefenderReactions = 0;
};

TEST_F(DuelTest, WithTheGuardDownEachHitLandsOnceAndTheDefenderReacts) {
    PlayCombo([this](int run) {
        EXPECT_EQ(m_DefenderReactions, run + 1);
        AttackReaction& reaction = m_DefenderStance.GetAttacks().ReactionState();
        ASSERT_TRUE(reaction.IsActive());
        EXPECT_EQ(reaction.CurrentReaction(), m_Flinch);
        const framework::HitInput& input = m_DefenderStance.GetAttacks().ReactionInput();
        EXPECT_FLOAT_EQ(input.power, 4.0f);
        EXPECT_NEAR(input.direction.z, -1.0f, 1e-5f);  // into the defender's face
    });
    EXPECT_EQ(Hits(), (std::vector<std::string>{"Slash", "Slash 2", "Slash 3"}));
    EXPECT_EQ(m_DefenderReactions, 3);
    EXPECT_FLOAT_EQ(DefenderGuard().Defense(), 10.0f);
}

TEST_F(DuelTest, AGuardRaisedInsideTheParryWindowThrowsTheAttackerIntoItsRecoil) {
    StartSlash();
    Step(10);
    ASSERT_TRUE(DefenderGuard().Raise());
    Step(10);  // the strike begins 0.15625 s after the raise

    AttackReaction& recoil = m_AttackerStance.GetAttacks().ReactionState();
    ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_EQ(recoil.CurrentReaction(), m_Recoil);
    EXPECT_TRUE(Hits().empty());
    EXPECT_EQ(m_DefenderReactions, 0);
    EXPECT_TRUE(DefenderGuard().IsRaised());
    EXPECT_FLOAT_EQ(DefenderGuard().Defense(), 10.0f);
    EXPECT_EQ(DefenderGuard().LastParryTime(), m_Defender.CurrentTime());
}

TEST_F(DuelTest, BlocksDrainThePoolUntilABreakLowersTheGuard) {
    ASSERT_TRUE(DefenderGuard().Raise());
    std::vector<float> defence;
    std::vector<bool> raised;
    PlayCombo([&](int /*run*/) {
        defence.push_back(DefenderGuard().Defense());
        raised.push_back(DefenderGuard().IsRaised());
    });
    EXPECT_EQ(defence, (std::vector<float>{6.0f, 2.0f, 0.0f}));
    EXPECT_EQ(raised, (std::vector<bool>{true, true, false}));
    // The blocks play the blocked side only; the break gives the attacker its hit, while the
    // defender's response to it is its shield's (none here), not a reaction.
    EXPECT_EQ(Hits(), std::vector<std::string>{"Slash 3"});
    EXPECT_EQ(m_DefenderReactions, 0);
}

TEST_F(DuelTest, ADefenderMidSkillIsInterruptedOnlyWhenItsPoiseBreaks) {
    // A four-second skill, still in its anticipation when the second strike lands.
    std::shared_ptr<Skill> heavy = MakeSkill("Heavy");
    heavy->SetAnimation(std::make_shared<runtime::AnimationClip>("Heavy", 4.0f));
    heavy->SetPoiseArmor(framework::GetNumberConstant::Create(2.0));
    m_DefenderStance.PlaySkill(nullptr, heavy, nullptr);

    std::vector<MeleePhase> phases;
    std::vector<float> poise;
    PlayCombo([&](int /*run*/) {
        phases.push_back(m_DefenderStance.CurrentPhase());
        poise.push_back(m_Defender.GetCombat().GetPoise().Current());
    });
    EXPECT_EQ(phases, (std::vector<MeleePhase>{MeleePhase::Anticipation, MeleePhase::Reaction,
                                               MeleePhase::Reaction}));
    EXPECT_EQ(poise, (std::vector<float>{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(m_DefenderReactions, 2);
    EXPECT_EQ(Hits().size(), 3u);
}

}  // namespace
}  // namespace riposte::melee::test
