#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::melee {

// Registers every melee trigger event for the framework's ScriptEvent base under its class name
// ("EventMeleeHit", ...). Called by RegisterMeleeTypes.
void RegisterEventTypes(runtime::TypeRegistry& types);

}  // namespace riposte::melee
