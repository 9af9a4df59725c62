#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::melee {

// Registers every melee instruction for the framework's ScriptInstruction base under its class
// name ("InstructionMeleeEquipWeapon", ...). Called by RegisterMeleeTypes.
void RegisterInstructionTypes(runtime::TypeRegistry& types);

}  // namespace riposte::melee
