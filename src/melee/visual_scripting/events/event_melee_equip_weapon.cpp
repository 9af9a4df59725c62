/*
 * Ties the shared weapon-event base to the combat part's equip event.
 */
#include "melee/visual_scripting/events/event_melee_equip_weapon.h"

namespace riposte::melee {

EventMeleeEquipWeapon::EventMeleeEquipWeapon()
    : TEventMeleeWeapon(&framework::Combat::EventEquip) {}

}  // namespace riposte::melee
