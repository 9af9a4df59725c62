#pragma once

#include <memory>
#include <string_view>

#include "melee/variables/value_melee_weapon.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/variables/variable_kinds.h"
#include "platform/framework/variables/variable_ref.h"

namespace riposte::melee {

// The weapon setter kinds that write a variable of type "melee-weapon", one per scope (the
// variable keeps a weapon only when it is a MeleeWeapon); each reads back the variable's weapon.
// Registered under their class names.

// Writes the weapon into a local name variable.
class SetMeleeWeaponLocalName final
    : public framework::TSetVariable<SetMeleeWeaponLocalName, std::shared_ptr<framework::Weapon>,
                                     ValueMeleeWeapon, framework::LocalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Local Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Local Name Variable";
    static constexpr std::string_view DESCRIPTION =
        "Sets the Melee Weapon value of a Local Name Variable";
};

// Writes the weapon into an element of a local list variable.
class SetMeleeWeaponLocalList final
    : public framework::TSetVariable<SetMeleeWeaponLocalList, std::shared_ptr<framework::Weapon>,
                                     ValueMeleeWeapon, framework::LocalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Local List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Local List Variable";
    static constexpr std::string_view DESCRIPTION =
        "Sets the Melee Weapon value of a Local List Variable";
};

// Writes the weapon into a global name variable.
class SetMeleeWeaponGlobalName final
    : public framework::TSetVariable<SetMeleeWeaponGlobalName, std::shared_ptr<framework::Weapon>,
                                     ValueMeleeWeapon, framework::GlobalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Global Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Global Name Variable";
    static constexpr std::string_view DESCRIPTION =
        "Sets the Melee Weapon value of a Global Name Variable";
};

// Writes the weapon into an element of a global list variable.
class SetMeleeWeaponGlobalList final
    : public framework::TSetVariable<SetMeleeWeaponGlobalList, std::shared_ptr<framework::Weapon>,
                                     ValueMeleeWeapon, framework::GlobalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Global List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Global List Variable";
    static constexpr std::string_view DESCRIPTION =
        "Sets the Melee Weapon value of a Global List Variable";
};

}  // namespace riposte::melee
