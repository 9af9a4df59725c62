#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::melee {

// Registers the melee classes by class name, so authored documents can name them: the data
// assets "Skill" and "Combos", and the melee sequence's tracks and clips (TrackMeleePhases,
// ClipMeleePhases and so on, each under its class name), the melee getter kinds
// (GetDirectionMeleeCharacterTarget), and the melee conditions and trigger events
// (ConditionMeleeInPhase, EventMeleeHit, ...). Call once per registry, beside
// framework::RegisterFrameworkTypes.
void RegisterMeleeTypes(runtime::TypeRegistry& types);

}  // namespace riposte::melee
