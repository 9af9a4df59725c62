/*
 * Makes SetSkillNone, whose Set does nothing, the default skill destination; the header declares
 * it only after PropertySetSkill.
 */
#include "melee/properties/property_set_skill.h"

namespace riposte::melee {

PropertySetSkill::PropertySetSkill() : ValueSetter(std::make_unique<SetSkillNone>()) {}

framework::ValueSetter<std::shared_ptr<Skill>> SetSkillNone::Create() {
    return framework::ValueSetter<std::shared_ptr<Skill>>(std::make_unique<SetSkillNone>());
}

}  // namespace riposte::melee
