#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "melee/properties/get_weapon_melee.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/visual_scripting/instructions/instruction_fixture.h"
#include "melee/visual_scripting/instructions/instruction_melee_equip_weapon.h"
#include "melee/visual_scripting/instructions/instruction_melee_input_execute.h"
#include "melee/visual_scripting/instructions/instruction_melee_unequip_weapon.h"
#include "melee/visual_scripting/instructions/instruction_melee_wait_skill.h"
#include "platform/framework/scripting/script_instructions.h"
#include "platform/framework/triggers/trigger.h"

namespace riposte::melee::test {
namespace {

using InstructionChainTest = InstructionFixture;

// A designer's list on a trigger, every character field left at its default (the player, here
// the defender): equip the sword, press A, let the press reach the stance, wait for the end of
// recovery.
TEST_F(InstructionChainTest, ATriggerEquipsAttacksAndWaitsForTheEndOfTheSkill) {
    framework::ScriptInstructions list;
    auto equip = std::make_unique<InstructionMeleeEquipWeapon>();
    equip->m_Weapon = GetWeaponMeleeInstance::Create(m_Weapon);
    list.Add(std::move(equip));
    list.Add(std::make_unique<InstructionMeleeInputExecute>());
    // The stance consumes presses in its late update, after the frame's task pass: two passes
    // later the skill has started.
    list.Add(std::make_unique<testing::RecordingInstruction>("press", 2));
    auto wait = std::make_unique<InstructionMeleeWaitSkill>();
    wait->m_Until = InstructionMeleeWaitSkill::UntilPhase::FinishRecovery;
    list.Add(std::move(wait));
    auto& trigger = m_Button.AddComponent<framework::Trigger>(
        std::unique_ptr<framework::ScriptEvent>(), std::move(list));

    const runtime::Task<> run = trigger.Execute(nullptr);
    EXPECT_TRUE(m_Defender.GetCombat().IsEquipped(m_Weapon->Id()));
    Step(2);
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::Anticipation);
    EXPECT_EQ(m_DefenderStance.GetAttacks().ComboSkill(), m_Slash);

    bool sawRecovery = false;
    for (int frame = 0; frame < 200 && !run.IsDone(); ++frame) {
        Step();
        const MeleePhase phase = m_DefenderStance.CurrentPhase();
        sawRecovery = sawRecovery || phase == MeleePhase::Recovery;
        EXPECT_EQ(run.IsDone(), phase == MeleePhase::None) << "frame " << frame;
    }
    EXPECT_TRUE(sawRecovery);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(m_DefenderStance.CurrentPhase(), MeleePhase::None);
}

// The attacker's sword and a plain weapon share the default identifier, so only the melee check
// keeps the plain one from unequipping the sword.
TEST_F(InstructionChainTest, UnequipIgnoresOtherWeaponsAndWaitsForTheUnequipRun) {
    m_Weapon->OnUnequipInstructions().Add(
        std::make_unique<testing::RecordingInstruction>("sheathe", 1));
    const auto unequip = On<InstructionMeleeUnequipWeapon>(m_AttackerObject);
    unequip->m_Weapon = FixedWeapon::Create(std::make_shared<framework::Weapon>());
    EXPECT_TRUE(Run(*unequip).IsCompleted());
    EXPECT_TRUE(m_Attacker.GetCombat().IsEquipped(m_Weapon->Id()));

    unequip->m_Weapon = GetWeaponMeleeInstance::Create(m_Weapon);
    const runtime::Task<> run = Run(*unequip);
    EXPECT_FALSE(m_Attacker.GetCombat().IsEquipped(m_Weapon->Id()));
    EXPECT_FALSE(run.IsDone());
    Step();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(m_AttackerJournal.Labels(), (std::vector<std::string>{"sheathe", "sheathe done"}));
}

TEST_F(InstructionChainTest, EquipShowsTheWeaponByTheModelItsGetterYields) {
    runtime::SceneObject& prop = m_World.CreateObject("sword prop");
    const auto equip = On<InstructionMeleeEquipWeapon>(m_DefenderObject);
    equip->m_Weapon = GetWeaponMeleeInstance::Create(m_Weapon);
    equip->m_Model = framework::GetSceneObjectInstance::Create(&prop);
    EXPECT_TRUE(Run(*equip).IsCompleted());
    EXPECT_EQ(m_Defender.GetCombat().GetProp(*m_Weapon), &prop);
}

}  // namespace
}  // namespace riposte::melee::test
