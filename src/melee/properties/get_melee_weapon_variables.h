#pragma once

#include <memory>
#include <string_view>

#include "melee/variables/value_melee_weapon.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/variables/variable_kinds.h"
#include "platform/framework/variables/variable_ref.h"

namespace riposte::melee {

// The weapon getter kinds that read a variable of type "melee-weapon", one per scope; each
// yields the variable's weapon. Registered under their class names.

// Reads the weapon from a local name variable.
class GetMeleeWeaponLocalName final
    : public framework::TGetVariable<GetMeleeWeaponLocalName, std::shared_ptr<framework::Weapon>,
                                     ValueMeleeWeapon, framework::LocalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Melee Local Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Melee Local Name Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Melee Weapon value of a Local Name Variable";
};

// Reads the weapon from an element of a local list variable.
class GetMeleeWeaponLocalList final
    : public framework::TGetVariable<GetMeleeWeaponLocalList, std::shared_ptr<framework::Weapon>,
                                     ValueMeleeWeapon, framework::LocalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Melee Local List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Melee Local List Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Melee Weapon value of a Local List Variable";
};

// Reads the weapon from a global name variable.
class GetMeleeWeaponGlobalName final
    : public framework::TGetVariable<GetMeleeWeaponGlobalName, std::shared_ptr<framework::Weapon>,
                                     ValueMeleeWeapon, framework::GlobalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Melee Global Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Melee Global Name Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Melee Weapon value of a Global Name Variable";
};

// Reads the weapon from an element of a global list variable.
class GetMeleeWeaponGlobalList final
    : public framework::TGetVariable<GetMeleeWeaponGlobalList, std::shared_ptr<framework::Weapon>,
                                     ValueMeleeWeapon, framework::GlobalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Melee Global List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Melee Global List Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Melee Weapon value of a Global List Variable";
};

}  // namespace riposte::melee
