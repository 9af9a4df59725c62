/*
 * Narrows the combat part's weapon events to melee weapons.
 */
#include "melee/visual_scripting/events/t_event_melee_weapon.h"

#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {

bool TEventMeleeWeapon::Accepts(const framework::Weapon& weapon,
                                runtime::SceneObject* /*model*/) const {
    // Classes derived from MeleeWeapon pass too; the model plays no part.
    return dynamic_cast<const MeleeWeapon*>(&weapon) != nullptr;
}

}  // namespace riposte::melee
