#pragma once

#include <memory>

#include "melee/weapon/melee_weapon.h"
#include "platform/framework/variables/id_string.h"
#include "platform/framework/variables/t_value.h"

namespace riposte::melee {

// A variable value holding a melee weapon asset reference (none by default): "melee-weapon". Its
// text is the asset's name or "(none)"; a value that is not a MeleeWeapon (or a subclass) is stored
// as none; copies share the asset; variables of this type are not saved. Registered by RuntimeInit
// in RegisterMeleeTypes.
class ValueMeleeWeapon final
    : public framework::TValue<ValueMeleeWeapon, std::shared_ptr<MeleeWeapon>> {
public:
    static constexpr framework::IdString TYPE_ID{"melee-weapon"};
    using TValue::TValue;
};

}  // namespace riposte::melee
