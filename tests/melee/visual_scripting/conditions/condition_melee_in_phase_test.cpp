/*
 * Checks which phases of a melee swing a phase mask accepts, and how such a mask is written as
 * text. The condition tests take the character from the player registry, so the fixture registers
 * the attacker before anything is checked. A slash is then stepped frame by frame while the answer
 * is compared with the phase the stance reports. Being idle has a bit of its own in the mask,
 * which is different from a mask with no bits set.
 */
#include "melee/visual_scripting/conditions/condition_melee_in_phase.h"

#include <gtest/gtest.h>

#include <map>

#include "../../duel_fixture.h"
#include "platform/framework/input/player_registry.h"

namespace riposte::melee {
namespace {

// The attacker is the player; the conditions read it through their default getter.
class ConditionMeleeInPhaseTest : public test::DuelFixture {
protected:
    ConditionMeleeInPhaseTest() {
        framework::PlayerRegistry::Get(m_World).SetPlayer(&m_AttackerObject);
    }
    bool Check(const framework::ScriptCondition& condition) const {
        return condition.Check(framework::ScriptArgs(&m_AttackerObject, nullptr));
    }
};

TEST_F(ConditionMeleeInPhaseTest, AnticipationOrStrikePassesUntilRecovery) {
    ConditionMeleeInPhase condition;
    condition.m_Phases = MeleePhaseMask::Anticipation | MeleePhaseMask::Strike;
    // Two bits, 8 for Anticipation and 16 for Strike, give 24; the sum pins the numeric values of
    // the mask.
    ASSERT_EQ(static_cast<int>(condition.m_Phases), 24);
    EXPECT_FALSE(Check(condition));  // idle

    // Every frame of the swing: the answer seen in each phase.
    std::map<MeleePhase, bool> seen;
    StartSlash();
    // The frame bound ends the loop even if the swing never returns to idle.
    for (int frame = 0; frame < 80 && m_AttackerStance.CurrentPhase() != MeleePhase::None;
         ++frame) {
        const bool passes = Check(condition);
        // The first answer in a phase is kept, because emplace leaves an existing entry alone;
        // later frames of that phase must agree with it.
        const auto [entry, first] = seen.emplace(m_AttackerStance.CurrentPhase(), passes);
        EXPECT_EQ(entry->second, passes) << "phase " << static_cast<int>(entry->first);
        Step();
    }
    // Comparing the whole map also proves that all three phases occurred and no other did.
    EXPECT_EQ(seen, (std::map<MeleePhase, bool>{{MeleePhase::Anticipation, true},
                                                {MeleePhase::Strike, true},
                                                {MeleePhase::Recovery, false}}));
}

TEST_F(ConditionMeleeInPhaseTest, TheDefaultMaskPassesWhileIdleOnly) {
    const ConditionMeleeInPhase condition;
    EXPECT_EQ(condition.m_Phases, MeleePhaseMask::None);
    EXPECT_TRUE(Check(condition));
    StartSlash();
    EXPECT_FALSE(Check(condition));
}

TEST_F(ConditionMeleeInPhaseTest, NoCharacterFails) {
    const ConditionMeleeInPhase condition;
    // Shows that the idle attacker passes first, so the failures that follow are due to the
    // changed player.
    ASSERT_TRUE(Check(condition));
    framework::PlayerRegistry::Get(m_World).SetPlayer(&m_World.CreateObject("prop"));
    EXPECT_FALSE(Check(condition));
    framework::PlayerRegistry::Get(m_World).SetPlayer(nullptr);
    EXPECT_FALSE(Check(condition));
}

TEST(ConditionMeleeInPhaseText, MasksReadAsTheirPhaseNames) {
    EXPECT_EQ(
        ConditionMeleeInPhase::PhaseMaskText(MeleePhaseMask::Anticipation | MeleePhaseMask::Strike),
        "Anticipation | Strike");
    EXPECT_EQ(ConditionMeleeInPhase::PhaseMaskText(MeleePhaseMask::None), "None");
    // The six named bits add up to 63. The extra 64 has no name and leaves no trace in the text.
    EXPECT_EQ(ConditionMeleeInPhase::PhaseMaskText(static_cast<MeleePhaseMask>(63 | 64)),
              "None | Reaction | Charge | Anticipation | Strike | Recovery");
    // An empty mask is not the same as None, which is a set bit and reads as "None" above.
    EXPECT_EQ(ConditionMeleeInPhase::PhaseMaskText(static_cast<MeleePhaseMask>(0)), "Nothing");
}

}  // namespace
}  // namespace riposte::melee
