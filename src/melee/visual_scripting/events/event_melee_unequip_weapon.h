#pragma once

#include <string_view>

#include "melee/visual_scripting/events/t_event_melee_weapon.h"

namespace riposte::melee {

// "On Unequip Weapon": runs its trigger, with the character's object as target, whenever the
// character unequips a melee weapon.
class EventMeleeUnequipWeapon final : public TEventMeleeWeapon {
public:
    static constexpr std::string_view TITLE = "On Unequip Weapon";
    static constexpr std::string_view CATEGORY = "Melee/On Unequip Weapon";
    static constexpr std::string_view DESCRIPTION =
        "Executed when the Character removes a new Melee Weapon";

    // Follows the combat part's EventUnequip.
    EventMeleeUnequipWeapon();
};

}  // namespace riposte::melee
