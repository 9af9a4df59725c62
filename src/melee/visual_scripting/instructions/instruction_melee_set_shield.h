#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/values/value_getter.h"
#include "platform/framework/values/value_setter.h"

namespace riposte::melee {

// "Set Shield": stores the shield m_Shield yields through m_To, for instance in a variable.
class InstructionMeleeSetShield final : public framework::ScriptInstruction {
public:
    static constexpr std::string_view TITLE = "Set Shield";
    static constexpr std::string_view CATEGORY = "Melee/Defense/Set Shield";
    static constexpr std::string_view DESCRIPTION = "Sets the Shield value";

    // Reads m_Shield; when it yields a melee Shield, writes it through m_To, both against args;
    // otherwise nothing. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "{to} = {shield}".
    std::string GetTitle() const override;
    // m_To, m_Shield.
    void Fields(runtime::FieldVisitor& visitor) override;

    // Where the shield goes; no kind by default, which stores nowhere.
    framework::ValueSetter<std::shared_ptr<const framework::IShield>> m_To;
    // The shield stored; no kind by default, which yields none.
    framework::ValueGetter<std::shared_ptr<const framework::IShield>> m_Shield;
};

}  // namespace riposte::melee
