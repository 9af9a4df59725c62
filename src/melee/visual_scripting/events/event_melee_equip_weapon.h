#pragma once

#include <string_view>

#include "melee/visual_scripting/events/t_event_melee_weapon.h"

namespace riposte::melee {

// "On Equip Weapon": runs its trigger, with the character's object as target, whenever the
// character equips a melee weapon.
class EventMeleeEquipWeapon final : public TEventMeleeWeapon {
public:
    static constexpr std::string_view TITLE = "On Equip Weapon";
    static constexpr std::string_view CATEGORY = "Melee/On Equip Weapon";
    static constexpr std::string_view DESCRIPTION =
        "Executed when the Character equips a new Melee Weapon";

    // Follows the combat part's EventEquip.
    EventMeleeEquipWeapon();
};

}  // namespace riposte::melee
