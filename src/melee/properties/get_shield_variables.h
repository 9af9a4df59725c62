#pragma once

#include <memory>
#include <string_view>

#include "melee/variables/value_shield.h"
#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/variables/variable_kinds.h"
#include "platform/framework/variables/variable_ref.h"

namespace riposte::melee {

// The shield getter kinds that read a variable of type "shield", one per scope; each yields the
// variable's shield. Registered under their class names.

// Reads the shield from a local name variable.
class GetShieldLocalName final
    : public framework::TGetVariable<GetShieldLocalName, std::shared_ptr<const framework::IShield>,
                                     ValueShield, framework::LocalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Local Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Local Name Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Shield value of a Local Name Variable";
};

// Reads the shield from an element of a local list variable.
class GetShieldLocalList final
    : public framework::TGetVariable<GetShieldLocalList, std::shared_ptr<const framework::IShield>,
                                     ValueShield, framework::LocalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Local List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Local List Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Shield value of a Local List Variable";
};

// Reads the shield from a global name variable.
class GetShieldGlobalName final
    : public framework::TGetVariable<GetShieldGlobalName, std::shared_ptr<const framework::IShield>,
                                     ValueShield, framework::GlobalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Global Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Global Name Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Shield value of a Global Name Variable";
};

// Reads the shield from an element of a global list variable.
class GetShieldGlobalList final
    : public framework::TGetVariable<GetShieldGlobalList, std::shared_ptr<const framework::IShield>,
                                     ValueShield, framework::GlobalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Global List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Global List Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Shield value of a Global List Variable";
};

}  // namespace riposte::melee
