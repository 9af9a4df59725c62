#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::melee {

// Registers the melee classes by class name, so authored documents can name them: the data
// assets "Skill", "Combos", "MeleeWeapon", "MeleeReaction", "Shield" and "WeaponProp", the melee
// sequence's tracks and clips (TrackMeleePhases, ClipMeleePhases and so on, each under its class
// name), the melee getter and setter kinds and the scripting instructions, conditions and
// trigger events (each under its class name), and the variable value types "melee-weapon",
// "shield" and "skill". Call once per registry, beside framework::RegisterFrameworkTypes.
void RegisterMeleeTypes(runtime::TypeRegistry& types);

}  // namespace riposte::melee
