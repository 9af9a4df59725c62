#pragma once

#include <memory>

#include "melee/skill/skill.h"
#include "platform/framework/variables/id_string.h"
#include "platform/framework/variables/t_value.h"

namespace riposte::melee {

// A variable value holding a skill asset reference (none by default): "skill". Its text is the
// asset's name or "(none)"; a value that is not a Skill (or a subclass) is stored as none;
// copies share the asset; variables of this type are not saved. Registered by RuntimeInit in
// RegisterMeleeTypes.
class ValueSkill final : public framework::TValue<ValueSkill, std::shared_ptr<Skill>> {
public:
    static constexpr framework::IdString TYPE_ID{"skill"};
    using TValue::TValue;
};

}  // namespace riposte::melee
