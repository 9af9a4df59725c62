#pragma once

#include <memory>
#include <string_view>

#include "melee/skill/skill.h"
#include "melee/variables/value_skill.h"
#include "platform/framework/variables/variable_kinds.h"
#include "platform/framework/variables/variable_ref.h"

namespace riposte::melee {

// The skill setter kinds that write a variable of type "skill", one per scope; each reads back
// the variable's skill, none when it holds something else. Registered under their class names.

// Writes the skill into a local name variable.
class SetSkillLocalName final
    : public framework::TSetVariable<SetSkillLocalName, std::shared_ptr<Skill>, ValueSkill,
                                     framework::LocalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Local Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Local Name Variable";
    static constexpr std::string_view DESCRIPTION = "Sets the Skill value of a Local Name Variable";
};

// Writes the skill into an element of a local list variable.
class SetSkillLocalList final
    : public framework::TSetVariable<SetSkillLocalList, std::shared_ptr<Skill>, ValueSkill,
                                     framework::LocalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Local List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Local List Variable";
    static constexpr std::string_view DESCRIPTION = "Sets the Skill value of a Local List Variable";
};

// Writes the skill into a global name variable.
class SetSkillGlobalName final
    : public framework::TSetVariable<SetSkillGlobalName, std::shared_ptr<Skill>, ValueSkill,
                                     framework::GlobalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Global Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Global Name Variable";
    static constexpr std::string_view DESCRIPTION =
        "Sets the Skill value of a Global Name Variable";
};

// Writes the skill into an element of a global list variable.
class SetSkillGlobalList final
    : public framework::TSetVariable<SetSkillGlobalList, std::shared_ptr<Skill>, ValueSkill,
                                     framework::GlobalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Global List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Global List Variable";
    static constexpr std::string_view DESCRIPTION =
        "Sets the Skill value of a Global List Variable";
};

}  // namespace riposte::melee
