#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::melee {

// Registers every melee condition for the framework's ScriptCondition base under its class name
// ("ConditionMeleeInPhase", ...). Called by RegisterMeleeTypes.
void RegisterConditionTypes(runtime::TypeRegistry& types);

}  // namespace riposte::melee
