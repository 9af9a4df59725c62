/*
 * Builds the default skill source here, where GetSkillInstance is a complete type.
 */
#include "melee/properties/property_get_skill.h"

namespace riposte::melee {

PropertyGetSkill::PropertyGetSkill() : ValueGetter(std::make_unique<GetSkillInstance>()) {}

}  // namespace riposte::melee
