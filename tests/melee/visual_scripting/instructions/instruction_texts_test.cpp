/*
 * Compares the texts a designer sees for the melee instructions with the wording expected of them.
 * TextsOf builds one instruction, fills in sample fields and gathers its static texts together
 * with the title computed from those fields. The test lines up these rows with literal ones in a
 * table and compares them field by field in a single loop. Some instructions appear twice, once
 * with default fields and once with a sample value, so that both the "(none)" form and the named
 * form of the title are covered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "melee/properties/get_shield_melee.h"
#include "melee/properties/get_weapon_melee.h"
#include "melee/properties/property_get_skill.h"
#include "melee/properties/set_skill_variables.h"
#include "melee/visual_scripting/instructions/instruction_fixture.h"
#include "melee/visual_scripting/instructions/instruction_melee_equip_weapon.h"
#include "melee/visual_scripting/instructions/instruction_melee_input_charge.h"
#include "melee/visual_scripting/instructions/instruction_melee_input_execute.h"
#include "melee/visual_scripting/instructions/instruction_melee_input_set_buffer.h"
#include "melee/visual_scripting/instructions/instruction_melee_react.h"
#include "melee/visual_scripting/instructions/instruction_melee_reset_block_time.h"
#include "melee/visual_scripting/instructions/instruction_melee_reset_break_time.h"
#include "melee/visual_scripting/instructions/instruction_melee_reset_hits_buffer.h"
#include "melee/visual_scripting/instructions/instruction_melee_reset_parry_time.h"
#include "melee/visual_scripting/instructions/instruction_melee_set_defense.h"
#include "melee/visual_scripting/instructions/instruction_melee_set_shield.h"
#include "melee/visual_scripting/instructions/instruction_melee_set_skill.h"
#include "melee/visual_scripting/instructions/instruction_melee_skill.h"
#include "melee/visual_scripting/instructions/instruction_melee_start_blocking.h"
#include "melee/visual_scripting/instructions/instruction_melee_stop_blocking.h"
#include "melee/visual_scripting/instructions/instruction_melee_try_cancel.h"
#include "melee/visual_scripting/instructions/instruction_melee_unequip_weapon.h"
#include "melee/visual_scripting/instructions/instruction_melee_wait_skill.h"
#include "platform/framework/values/constant_getters.h"

namespace riposte::melee::test {
namespace {

// One instruction's designer texts: its statics, and its dynamic title with sample fields.
struct TextRow {
    // The three views point at the constants of the instruction type or at string literals, which
    // outlive the row.
    std::string_view title;
    std::string_view category;
    std::string_view description;
    // Owned, because GetTitle builds this text from an instruction that is destroyed when TextsOf
    // returns.
    std::string dynamicTitle;
};

// The texts of T, with `edit` setting its sample fields on an instruction aimed at `character`
// when it has a character field (none: its default, the player).
template <class T>
TextRow TextsOf(runtime::SceneObject* character, const std::function<void(T&)>& edit = {}) {
    auto instruction = std::make_unique<T>();
    // The body is compiled only for types that have an m_Character member. The set-shield and
    // set-skill instructions have a destination instead, and for such types a character passed in
    // would be ignored.
    if constexpr (requires { instruction->m_Character; }) {
        // A null character keeps the default getter, which is how the rows ending in "on Player"
        // come about.
        if (character != nullptr)
            instruction->m_Character = framework::GetSceneObjectInstance::Create(character);
    }
    // Runs after the character is set, so an edit could still replace it. The test for an empty
    // function is needed because calling one throws std::bad_function_call.
    if (edit) edit(*instruction);
    // The title is taken last, once the sample fields are in place.
    return {T::TITLE, T::CATEGORY, T::DESCRIPTION, instruction->GetTitle()};
}

class InstructionTextsTest : public InstructionFixture {
protected:
    // The rows read this object's name back in their titles, as in "Equip (none) on Hero". The
    // fixture base is built before this initializer runs, so m_World is ready to create it.
    runtime::SceneObject* m_Hero = &m_World.CreateObject("Hero");
};

TEST_F(InstructionTextsTest, EveryInstructionShowsItsDesignerTexts) {
    auto reaction = std::make_shared<MeleeReaction>();
    // The title shows this name with its words parted, "React Hero with Stagger Back", so a name
    // without a space tests that step too.
    reaction->SetName("StaggerBack");
    auto buckler = std::make_shared<Shield>();
    // A shield's name is expected unchanged in the title, as in "(none) = Buckler", where the
    // destination is left unset.
    buckler->SetName("Buckler");
    // Each pair holds the actual texts first and the expected ones second. The whole table is
    // built before the first comparison, so the lambdas that capture by reference are called while
    // the reaction, the buckler and the fixture are alive. A new instruction needs its own row
    // here, since nothing gathers the types by itself.
    const std::vector<std::pair<TextRow, TextRow>> rows = {
        {TextsOf<InstructionMeleeEquipWeapon>(m_Hero),
         {"Equip Melee Weapon", "Melee/Equip/Equip Melee Weapon",
          "Equips a Melee Weapon on the targeted Character if possible", "Equip (none) on Hero"}},
        {TextsOf<InstructionMeleeEquipWeapon>(nullptr,
                                              [&](InstructionMeleeEquipWeapon& i) {
                                                  // The same weapon serves the unequip row, and its
                                                  // name appears as "Sword" in both titles.
                                                  i.m_Weapon =
                                                      GetWeaponMeleeInstance::Create(m_Weapon);
                                              }),
         {"Equip Melee Weapon", "Melee/Equip/Equip Melee Weapon",
          "Equips a Melee Weapon on the targeted Character if possible", "Equip Sword on Player"}},
        {TextsOf<InstructionMeleeInputCharge>(
             m_Hero, [](InstructionMeleeInputCharge& i) { i.m_Key = MeleeKey::C; }),
         {"Input Charge", "Melee/Input/Input Charge",
          "Queues a charging Melee input command on a Character", "Input Charge[C] on Hero"}},
        {TextsOf<InstructionMeleeInputExecute>(m_Hero),
         {"Input Execute", "Melee/Input/Input Execute",
          "Queues an execution Melee input command on a particular Character",
          "Input Execute[A] on Hero"}},
        {TextsOf<InstructionMeleeInputSetBuffer>(m_Hero),
         {"Set Buffer Window", "Melee/Input/Set Buffer Window",
          "Sets the maximum time for an input to register before it can be executed",
          "Input Hero Buffer = 0.5"}},
        {TextsOf<InstructionMeleeReact>(m_Hero,
                                        [&](InstructionMeleeReact& i) { i.m_Reaction = reaction; }),
         {"Play Melee Reaction", "Melee/Skills/Play Melee Reaction",
          "Plays a Melee Reaction on a Character", "React Hero with Stagger Back"}},
        {TextsOf<InstructionMeleeReact>(m_Hero),
         {"Play Melee Reaction", "Melee/Skills/Play Melee Reaction",
          "Plays a Melee Reaction on a Character", "React Hero with (none)"}},
        {TextsOf<InstructionMeleeResetBlockTime>(m_Hero),
         {"Reset Block Time", "Melee/Skills/Reset Block Time",
          "Resets the registered time of the last blocked attack", "Reset Hero Block Time"}},
        {TextsOf<InstructionMeleeResetBreakTime>(m_Hero),
         {"Reset Break Time", "Melee/Skills/Reset Break Time",
          "Resets the registered time of the last broken attack", "Reset Hero Break Time"}},
        {TextsOf<InstructionMeleeResetHitsBuffer>(m_Hero),
         {"Reset Skill Hits", "Melee/Skills/Reset Skill Hits",
          "Resets the hit performed by the ongoing Skill", "Reset Hero Skill Hits"}},
        {TextsOf<InstructionMeleeResetParryTime>(m_Hero),
         {"Reset Parry Time", "Melee/Skills/Reset Parry Time",
          "Resets the registered time of the last parried attack", "Reset Hero Parry Time"}},
        {TextsOf<InstructionMeleeSetDefense>(m_Hero),
         {"Set Defense", "Melee/Defense/Set Defense",
          "Sets the current defensive value of a Shield on a Character", "Defense of Hero = 99"}},
        {TextsOf<InstructionMeleeSetShield>(nullptr),
         {"Set Shield", "Melee/Defense/Set Shield", "Sets the Shield value", "(none) = (none)"}},
        {TextsOf<InstructionMeleeSetShield>(nullptr,
                                            [&](InstructionMeleeSetShield& i) {
                                                // Only the value is set, so the left side of the
                                                // title stays "(none)" and the right side becomes
                                                // the shield's name.
                                                i.m_Shield =
                                                    GetShieldMeleeInstance::Create(buckler);
                                            }),
         {"Set Shield", "Melee/Defense/Set Shield", "Sets the Shield value", "(none) = Buckler"}},
        {TextsOf<InstructionMeleeSetSkill>(nullptr),
         {"Set Skill", "Melee/Skills/Set Skill", "Sets the Skill value", "(none) = (none)"}},
        {TextsOf<InstructionMeleeSetSkill>(nullptr,
                                           [&](InstructionMeleeSetSkill& i) {
                                               // The variable's name has to be set while the
                                               // concrete kind is still at hand, because the
                                               // property takes ownership on the next line.
                                               auto to = std::make_unique<SetSkillLocalName>();
                                               // The title shows the bare variable name on its left
                                               // side, giving "combo = Slash".
                                               to->m_Variable.SetName("combo");
                                               i.m_To = PropertySetSkill(std::move(to));
                                               // The skill's own name supplies the right side of
                                               // the title.
                                               i.m_Skill = GetSkillInstance::Create(m_Slash);
                                           }),
         {"Set Skill", "Melee/Skills/Set Skill", "Sets the Skill value", "combo = Slash"}},
        {TextsOf<InstructionMeleeSkill>(m_Hero),
         {"Play Melee Skill", "Melee/Skills/Play Melee Skill",
          "Plays a Skill on a Character regardless of the weapon or state",
          "Skill (none) on Hero"}},
        {TextsOf<InstructionMeleeSkill>(
             m_Hero,
             [&](InstructionMeleeSkill& i) { i.m_Skill = GetSkillInstance::Create(m_Slash); }),
         {"Play Melee Skill", "Melee/Skills/Play Melee Skill",
          "Plays a Skill on a Character regardless of the weapon or state", "Skill Slash on Hero"}},
        {TextsOf<InstructionMeleeStartBlocking>(m_Hero),
         {"Start Blocking", "Melee/Defense/Start Blocking",
          "Attempts to start blocking with the Melee stance", "Start Melee blocking on Hero"}},
        {TextsOf<InstructionMeleeStopBlocking>(m_Hero),
         {"Stop Blocking", "Melee/Defense/Stop Blocking",
          "Attempts to stop blocking with the Melee stance", "Stop Melee blocking on Hero"}},
        {TextsOf<InstructionMeleeTryCancel>(nullptr),
         {"Try Cancel Skill", "Melee/Skills/Try Cancel Skill",
          "Attempts to cancel an ongoing Charge, Skill or Reaction being executed by a character",
          "Try Cancel Skill on Player"}},
        {TextsOf<InstructionMeleeUnequipWeapon>(m_Hero,
                                                [&](InstructionMeleeUnequipWeapon& i) {
                                                    // Unequipping names the weapon with "from" in place
                                                    // of "on", so this row guards a different wording
                                                    // than the equip rows.
                                                    i.m_Weapon =
                                                        GetWeaponMeleeInstance::Create(m_Weapon);
                                                }),
         {"Unequip Melee Weapon", "Melee/Equip/Unequip Melee Weapon",
          "Unequip a Melee Weapon from the targeted Character if possible",
          "Unequip Sword from Hero"}},
        {TextsOf<InstructionMeleeWaitSkill>(m_Hero),
         {"Wait until Phase", "Melee/Skills/Wait until Phase",
          "Waits until the current Skill's phase reaches the chosen one",
          "Wait Hero until Finish Strike"}},
        {TextsOf<InstructionMeleeWaitSkill>(
             m_Hero,
             [](InstructionMeleeWaitSkill& i) {
                 // The row before this one keeps the default, shown as "Finish Strike"; this one
                 // shows that the title follows the field and parts the words of the enumerator's
                 // name.
                 i.m_Until = InstructionMeleeWaitSkill::UntilPhase::FinishRecovery;
             }),
         {"Wait until Phase", "Melee/Skills/Wait until Phase",
          "Waits until the current Skill's phase reaches the chosen one",
          "Wait Hero until Finish Recovery"}},
    };
    // EXPECT is used throughout, so one wrong text does not hide mistakes in later rows.
    for (const auto& [actual, expected] : rows) {
        EXPECT_EQ(actual.title, expected.title);
        // The expected title is added to the message to tell which row failed. Rows that share an
        // instruction share that title, so for them the printed values tell the two apart.
        EXPECT_EQ(actual.category, expected.category) << expected.title;
        EXPECT_EQ(actual.description, expected.description) << expected.title;
        EXPECT_EQ(actual.dynamicTitle, expected.dynamicTitle) << expected.title;
    }
    // Checked outside the table because a row has no place for the description of a single field.
    EXPECT_EQ(InstructionMeleeSetDefense::VALUE_DESCRIPTION,
              "The new defense value, clamped between 0 and the maximum defense value");
}

}  // namespace
}  // namespace riposte::melee::test
