// "On Equip Weapon" and "On Unequip Weapon".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../duel_fixture.h"
#include "melee/visual_scripting/events/event_melee_equip_weapon.h"
#include "melee/visual_scripting/events/event_melee_unequip_weapon.h"
#include "platform/framework/input/player_registry.h"
#include "platform/framework/triggers/trigger.h"
#include "support/target_journal_instruction.h"

namespace riposte::melee {
namespace {

using Journal = std::vector<std::string>;

// The attacker is the player; a listener object carries both events' triggers.
class EventMeleeWeaponTest : public test::DuelFixture {
protected:
    EventMeleeWeaponTest() {
        framework::PlayerRegistry::Get(m_World).SetPlayer(&m_AttackerObject);
        // The two weapons need different identifiers because both are equipped on the same
        // character in the first test and then removed one at a time.
        m_Axe->SetId("axe");
        m_Plain->SetId("plain");
        // Taken before the triggers are added, as a baseline: once the listener is destroyed, the
        // counts must come back to these numbers.
        m_OtherEquipListeners = Combat().EventEquip().Count();
        m_OtherUnequipListeners = Combat().EventUnequip().Count();
        m_Listener.AddComponent<framework::Trigger>(
            std::make_unique<EventMeleeEquipWeapon>(),
            testing::TargetJournalInstruction::List(m_EquipRuns));
        m_Listener.AddComponent<framework::Trigger>(
            std::make_unique<EventMeleeUnequipWeapon>(),
            testing::TargetJournalInstruction::List(m_UnequipRuns));
    }
    framework::Combat& Combat() { return m_Attacker.GetCombat(); }

    Journal m_EquipRuns;  // outlive the world
    Journal m_UnequipRuns;
    std::shared_ptr<MeleeWeapon> m_Axe = std::make_shared<MeleeWeapon>();
    // A weapon of the base type, not a melee one, which the events are expected to pass over.
    std::shared_ptr<framework::Weapon> m_Plain = std::make_shared<framework::Weapon>();
    runtime::SceneObject& m_Listener = m_World.CreateObject("listener");
    std::size_t m_OtherEquipListeners = 0;
    std::size_t m_OtherUnequipListeners = 0;
};

// Each step is done with the plain weapon first and the axe second, so the journal must stay empty
// after the first and gain one entry after the second. The other event's journal is checked as
// well, since equipping must not count as unequipping or the reverse.
TEST_F(EventMeleeWeaponTest, OnlyMeleeWeaponsFireWithTheCharacterAsTarget) {
    (void)Combat().Equip(m_Plain);
    EXPECT_TRUE(m_EquipRuns.empty());
    (void)Combat().Equip(m_Axe);
    EXPECT_EQ(m_EquipRuns, Journal{"attacker"});
    EXPECT_TRUE(m_UnequipRuns.empty());

    (void)Combat().Unequip(*m_Plain);
    EXPECT_TRUE(m_UnequipRuns.empty());
    (void)Combat().Unequip(*m_Axe);
    EXPECT_EQ(m_UnequipRuns, Journal{"attacker"});
    EXPECT_EQ(m_EquipRuns.size(), 1u);
}

// The defender equips a melee weapon, so only the choice of character, by default the player, can
// keep the trigger quiet.
TEST_F(EventMeleeWeaponTest, OtherCharactersAndDisabledTriggersAreIgnored) {
    (void)m_Defender.GetCombat().Equip(m_Axe);
    EXPECT_TRUE(m_EquipRuns.empty());

    // Deactivating the object silences both of its triggers at once. The axe is equipped and
    // removed again meanwhile, so the equip after reactivation is a new one.
    m_Listener.SetActive(false);
    (void)Combat().Equip(m_Axe);
    (void)Combat().Unequip(*m_Axe);
    EXPECT_TRUE(m_EquipRuns.empty());
    EXPECT_TRUE(m_UnequipRuns.empty());

    m_Listener.SetActive(true);
    (void)Combat().Equip(m_Axe);
    // Exactly one run: the equip made while inactive is not replayed, and reactivation leaves a
    // single subscription.
    EXPECT_EQ(m_EquipRuns.size(), 1u);
    m_World.Destroy(m_Listener);
    // The character outlives the listener, so both events must have dropped the subscriptions of
    // the destroyed triggers.
    EXPECT_EQ(Combat().EventEquip().Count(), m_OtherEquipListeners);
    EXPECT_EQ(Combat().EventUnequip().Count(), m_OtherUnequipListeners);
}

}  // namespace
}  // namespace riposte::melee
