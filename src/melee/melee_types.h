#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::melee {

// Registers the melee data assets by class name, so asset documents can name them:
// "Skill" and "Combos". Call once per registry, beside framework::RegisterFrameworkTypes.
void RegisterMeleeTypes(runtime::TypeRegistry& types);

}  // namespace riposte::melee
