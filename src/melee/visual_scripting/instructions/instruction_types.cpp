/*
 * Fills the type registry with the concrete melee instructions, pairing each class with a name and
 * with ScriptInstruction as the base it is registered for. One function makes all the
 * registrations, one call per class, and keeps no state of its own. A new instruction needs both
 * its header included above and a call here. MeleeCharacterInstruction has no entry, since it only
 * serves as a base for others.
 */
#include "melee/visual_scripting/instructions/instruction_types.h"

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

namespace riposte::melee {

void RegisterInstructionTypes(runtime::TypeRegistry& types) {
    // The name is a string literal written apart from the class, so renaming the class in C++ does
    // not change the registered name. The two have to be kept equal by hand, as nothing in these
    // calls compares them.
    types.Register<InstructionMeleeEquipWeapon, framework::ScriptInstruction>(
        "InstructionMeleeEquipWeapon");
    types.Register<InstructionMeleeInputCharge, framework::ScriptInstruction>(
        "InstructionMeleeInputCharge");
    types.Register<InstructionMeleeInputExecute, framework::ScriptInstruction>(
        "InstructionMeleeInputExecute");
    types.Register<InstructionMeleeInputSetBuffer, framework::ScriptInstruction>(
        "InstructionMeleeInputSetBuffer");
    types.Register<InstructionMeleeReact, framework::ScriptInstruction>("InstructionMeleeReact");
    types.Register<InstructionMeleeResetBlockTime, framework::ScriptInstruction>(
        "InstructionMeleeResetBlockTime");
    types.Register<InstructionMeleeResetBreakTime, framework::ScriptInstruction>(
        "InstructionMeleeResetBreakTime");
    types.Register<InstructionMeleeResetHitsBuffer, framework::ScriptInstruction>(
        "InstructionMeleeResetHitsBuffer");
    types.Register<InstructionMeleeResetParryTime, framework::ScriptInstruction>(
        "InstructionMeleeResetParryTime");
    types.Register<InstructionMeleeSetDefense, framework::ScriptInstruction>(
        "InstructionMeleeSetDefense");
    // This class and InstructionMeleeSetSkill derive straight from ScriptInstruction and have no
    // m_Character, while the character instructions reach the same base through
    // MeleeCharacterInstruction. Both sorts are registered for ScriptInstruction all the same.
    types.Register<InstructionMeleeSetShield, framework::ScriptInstruction>(
        "InstructionMeleeSetShield");
    types.Register<InstructionMeleeSetSkill, framework::ScriptInstruction>(
        "InstructionMeleeSetSkill");
    types.Register<InstructionMeleeSkill, framework::ScriptInstruction>("InstructionMeleeSkill");
    types.Register<InstructionMeleeStartBlocking, framework::ScriptInstruction>(
        "InstructionMeleeStartBlocking");
    types.Register<InstructionMeleeStopBlocking, framework::ScriptInstruction>(
        "InstructionMeleeStopBlocking");
    types.Register<InstructionMeleeTryCancel, framework::ScriptInstruction>(
        "InstructionMeleeTryCancel");
    types.Register<InstructionMeleeUnequipWeapon, framework::ScriptInstruction>(
        "InstructionMeleeUnequipWeapon");
    // Only the class is registered here. The names of its UntilPhase members come from the
    // EnumNamesOf overload defined beside it, so a new member is added there, not in this list.
    types.Register<InstructionMeleeWaitSkill, framework::ScriptInstruction>(
        "InstructionMeleeWaitSkill");
}

}  // namespace riposte::melee
