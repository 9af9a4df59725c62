// "Is Blocking", "Last Cancel Successful" and "Has Equipped Melee".
#include <gtest/gtest.h>

#include <memory>

#include "../../duel_fixture.h"
#include "melee/properties/get_weapon_melee.h"
#include "melee/visual_scripting/conditions/condition_melee_has_equipped.h"
#include "melee/visual_scripting/conditions/condition_melee_is_blocking.h"
#include "melee/visual_scripting/conditions/condition_melee_was_canceled.h"
#include "platform/framework/input/player_registry.h"
#include "support/fixed_getter.h"

namespace riposte::melee {
namespace {

// The attacker is the player, which every condition here reads by default.
class ConditionMeleeCharacterStateTest : public test::DuelFixture {
protected:
    // The conditions find their character through this world's player registry, so the player must
    // be set before any Check.
    ConditionMeleeCharacterStateTest() {
        framework::PlayerRegistry::Get(m_World).SetPlayer(&m_AttackerObject);
    }
    // The attacker is always passed as the script's own object, yet the result follows the
    // registered player, as the last test shows by changing only the player.
    bool Check(const framework::ScriptCondition& condition) const {
        return condition.Check(framework::ScriptArgs(&m_AttackerObject, nullptr));
    }
};

TEST_F(ConditionMeleeCharacterStateTest, BlockingFollowsTheGuard) {
    const ConditionMeleeIsBlocking blocking;
    (void)m_Attacker.GetCombat().Equip(
        std::make_shared<test::ShieldBearer>(std::make_shared<test::ScriptedShield>()));
    EXPECT_FALSE(Check(blocking));
    // Asserted because a guard that did not rise would make the next check say nothing about the
    // condition.
    ASSERT_TRUE(m_Attacker.GetCombat().GetGuard().Raise());
    EXPECT_TRUE(Check(blocking));
    m_Attacker.GetCombat().GetGuard().Lower();
    EXPECT_FALSE(Check(blocking));
}

TEST_F(ConditionMeleeCharacterStateTest, LastCancelFollowsTheStancesLastAttempt) {
    const ConditionMeleeWasCanceled canceled;
    EXPECT_FALSE(Check(canceled));   // no attempt yet
    // With no phase to refuse it, an attempt while idle counts as successful.
    m_AttackerStance.TryToCancel();  // idle: nothing to hold it
    EXPECT_TRUE(Check(canceled));
    StartSlash();
    // Steps until the strike begins. The limit of 64 frames keeps a skill that never gets there
    // from hanging the test; the assertion on the phase then fails.
    for (int frame = 0; frame < 64 && m_AttackerStance.CurrentPhase() != MeleePhase::Strike;
         ++frame)
        Step();
    m_AttackerStance.TryToCancel();  // the strike cannot be cancelled
    // The refused cancel must also leave the strike running.
    ASSERT_EQ(m_AttackerStance.CurrentPhase(), MeleePhase::Strike);
    EXPECT_FALSE(Check(canceled));
}

TEST_F(ConditionMeleeCharacterStateTest, HasEquippedOnlyForAnEquippedMeleeWeapon) {
    // Both a plain weapon and the fixture's melee weapon are equipped in this test, while the
    // spare is a melee weapon that stays unequipped. Each fails one half of the condition.
    auto plain = std::make_shared<framework::Weapon>();
    plain->SetId("plain");
    (void)m_Attacker.GetCombat().Equip(plain);
    auto spare = std::make_shared<MeleeWeapon>();
    spare->SetId("spare");

    ConditionMeleeHasEquipped equipped;
    EXPECT_FALSE(Check(equipped));  // the default getter yields none
    equipped.m_Weapon = GetWeaponMeleeInstance::Create(m_Weapon);
    EXPECT_TRUE(Check(equipped));
    equipped.m_Weapon = GetWeaponMeleeInstance::Create(spare);
    EXPECT_FALSE(Check(equipped));
    equipped.m_Weapon = framework::ValueGetter<std::shared_ptr<framework::Weapon>>(
        std::make_unique<testing::FixedGetter<std::shared_ptr<framework::Weapon>>>(
            plain));  // equipped, but not a melee weapon
    EXPECT_FALSE(Check(equipped));

    // Same getter as in the passing case above, so only the unequipping can turn the result.
    equipped.m_Weapon = GetWeaponMeleeInstance::Create(m_Weapon);
    (void)m_Attacker.GetCombat().Unequip(*m_Weapon);
    EXPECT_FALSE(Check(equipped));
}

TEST_F(ConditionMeleeCharacterStateTest, WithoutACharacterEveryConditionFails) {
    (void)m_Attacker.GetCombat().Equip(
        std::make_shared<test::ShieldBearer>(std::make_shared<test::ScriptedShield>()));
    ASSERT_TRUE(m_Attacker.GetCombat().GetGuard().Raise());
    m_AttackerStance.TryToCancel();
    ConditionMeleeHasEquipped equipped;
    equipped.m_Weapon = GetWeaponMeleeInstance::Create(m_Weapon);
    const ConditionMeleeIsBlocking blocking;
    const ConditionMeleeWasCanceled canceled;
    // All three must pass first; otherwise the failures below could have a cause other than the
    // change of player.
    ASSERT_TRUE(Check(equipped) && Check(blocking) && Check(canceled));

    // The new player is a bare object with no character on it. The attacker keeps its guard,
    // weapon and last cancel, so the conditions must not fall back to it.
    framework::PlayerRegistry::Get(m_World).SetPlayer(&m_World.CreateObject("prop"));
    EXPECT_FALSE(Check(equipped));
    EXPECT_FALSE(Check(blocking));
    EXPECT_FALSE(Check(canceled));
}

}  // namespace
}  // namespace riposte::melee
