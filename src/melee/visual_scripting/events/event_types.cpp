/*
 * Fills the type registry with the five concrete melee events, each under the common ScriptEvent
 * base.
 */
#include "melee/visual_scripting/events/event_types.h"

#include "melee/visual_scripting/events/event_melee_equip_weapon.h"
#include "melee/visual_scripting/events/event_melee_hit.h"
#include "melee/visual_scripting/events/event_melee_on_input_charge.h"
#include "melee/visual_scripting/events/event_melee_on_input_execute.h"
#include "melee/visual_scripting/events/event_melee_unequip_weapon.h"

namespace riposte::melee {

void RegisterEventTypes(runtime::TypeRegistry& types) {
    using framework::ScriptEvent;
    // The names are string literals, not derived from the classes: renaming a class leaves its
    // registered name as it was, and a new event needs its own line here.
    types.Register<EventMeleeEquipWeapon, ScriptEvent>("EventMeleeEquipWeapon");
    types.Register<EventMeleeUnequipWeapon, ScriptEvent>("EventMeleeUnequipWeapon");
    types.Register<EventMeleeOnInputCharge, ScriptEvent>("EventMeleeOnInputCharge");
    types.Register<EventMeleeOnInputExecute, ScriptEvent>("EventMeleeOnInputExecute");
    types.Register<EventMeleeHit, ScriptEvent>("EventMeleeHit");
}

}  // namespace riposte::melee
