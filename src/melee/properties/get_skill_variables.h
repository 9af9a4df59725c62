#pragma once

#include <memory>
#include <string_view>

#include "melee/skill/skill.h"
#include "melee/variables/value_skill.h"
#include "platform/framework/variables/variable_kinds.h"
#include "platform/framework/variables/variable_ref.h"

namespace riposte::melee {

// The skill getter kinds that read a variable of type "skill", one per scope; each yields the
// variable's skill, none when it holds something else. Registered under their class names.

// Reads the skill from a local name variable.
class GetSkillLocalName final
    : public framework::TGetVariable<GetSkillLocalName, std::shared_ptr<Skill>, ValueSkill,
                                     framework::LocalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Local Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Local Name Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Skill value of a Local Name Variable";
};

// Reads the skill from an element of a local list variable.
class GetSkillLocalList final
    : public framework::TGetVariable<GetSkillLocalList, std::shared_ptr<Skill>, ValueSkill,
                                     framework::LocalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Local List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Local List Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Skill value of a Local List Variable";
};

// Reads the skill from a global name variable.
class GetSkillGlobalName final
    : public framework::TGetVariable<GetSkillGlobalName, std::shared_ptr<Skill>, ValueSkill,
                                     framework::GlobalNameVariableRef> {
public:
    static constexpr std::string_view TITLE = "Global Name Variable";
    static constexpr std::string_view CATEGORY = "Variables/Global Name Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Skill value of a Global Name Variable";
};

// Reads the skill from an element of a global list variable.
class GetSkillGlobalList final
    : public framework::TGetVariable<GetSkillGlobalList, std::shared_ptr<Skill>, ValueSkill,
                                     framework::GlobalListVariableRef> {
public:
    static constexpr std::string_view TITLE = "Global List Variable";
    static constexpr std::string_view CATEGORY = "Variables/Global List Variable";
    static constexpr std::string_view DESCRIPTION =
        "Returns the Skill value of a Global List Variable";
};

}  // namespace riposte::melee
