/*
 * Checks how the defender's stance enters, cancels and leaves a reaction, and which reaction it
 * picks when the requested one cannot run. PlayReaction takes the attacker, the input, the
 * requested asset and a flag that permits a fallback. The tests then read the phase, the busy
 * flag, the gesture player or the state's current reaction.
 */
#include "melee/stance/attacks/states/attack_reaction.h"

#include <gtest/gtest.h>

#include <memory>

#include "melee/duel_fixture.h"
#include "melee/stance/attacks/attacks.h"

namespace riposte::melee::test {
namespace {

class AttackReactionTest : public DuelFixture {
protected:
    // The reaction the defender plays; none while it does not react.
    std::shared_ptr<const framework::ReactionAsset> Playing() {
        // The state is asked for its reaction only while active, so whatever it holds outside a
        // reaction does not count as playing.
        AttackReaction& state = m_DefenderStance.GetAttacks().ReactionState();
        return state.IsActive() ? state.CurrentReaction() : nullptr;
    }
};

TEST_F(AttackReactionTest, TryToCancelSucceedsFromTheCancelTimeOn) {
    m_DefenderStance.PlayReaction(&m_AttackerObject, {}, MakeReaction(1.0f, 0.25f), false);
    // Steps last 1/64 s: 15 give 0.234375 s, just short of the 0.25 s cancel time, and the next
    // one lands on it exactly. The limit is inclusive, and a refused attempt leaves the reaction
    // running.
    Step(15);  // 0.234375 s
    m_DefenderStance.TryToCancel();
    EXPECT_FALSE(m_DefenderStance.LastCancelSuccessful());
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Reaction);
    Step();  // 0.25 s
    m_DefenderStance.TryToCancel();
    EXPECT_TRUE(m_DefenderStance.LastCancelSuccessful());
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::None);
    EXPECT_FALSE(m_Defender.IsBusy());
}

TEST_F(AttackReactionTest, LeavingTheReactionBlendsItsAnimationOutWithItsTransitionOut) {
    const auto reaction = MakeReaction();  // blends out over 0.1 s
    const auto stagger = std::make_shared<runtime::AnimationClip>("Stagger", 1.0f);
    reaction->SetAnimation(stagger);
    m_DefenderStance.PlayReaction(&m_AttackerObject, {}, reaction, false);
    m_DefenderStance.ForceCancel();
    // The gesture is still found after the cancel because it fades out instead of vanishing, and
    // the fade uses the reaction's own time.
    const framework::GesturePlay* play = m_Defender.GetGestures().Find(*stagger);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->IsStopping());
    EXPECT_FLOAT_EQ(play->StopTransitionOut(), 0.1f);
}

TEST_F(AttackReactionTest, AFallbackGivesWayToTheWeaponsThenTheCharactersReaction) {
    const auto cannotRun = std::make_shared<framework::ReactionAsset>();
    const auto own = MakeReaction();
    const auto weapons = MakeReaction();
    m_Defender.GetCombat().SetDefaultReaction(own);

    // An empty asset has nothing to run, so without the fallback flag the defender stays idle.
    m_DefenderStance.PlayReaction(&m_AttackerObject, {}, cannotRun, false);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::None);

    m_DefenderStance.PlayReaction(&m_AttackerObject, {}, cannotRun, true);
    EXPECT_EQ(Playing(), own);

    auto sword = std::make_shared<MeleeWeapon>();
    sword->SetHitReaction(weapons);
    (void)m_Defender.GetCombat().Equip(sword);
    // A null request falls back just as one that cannot run does. The default reaction is still
    // set, so this also proves that the weapon's comes first.
    m_DefenderStance.PlayReaction(&m_AttackerObject, {}, nullptr, true);
    EXPECT_EQ(Playing(), weapons);

    const auto requested = MakeReaction();
    // The flag only permits a fallback: a requested reaction that can run wins over both others.
    m_DefenderStance.PlayReaction(&m_AttackerObject, {}, requested, true);
    EXPECT_EQ(Playing(), requested);
}

}  // namespace
}  // namespace riposte::melee::test
