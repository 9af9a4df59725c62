#include "melee/melee_types.h"

#include "melee/combos/combos.h"
#include "melee/skill/skill.h"

namespace riposte::melee {

void RegisterMeleeTypes(runtime::TypeRegistry& types) {
    types.Register<Skill, runtime::Asset>("Skill");
    types.Register<Combos, runtime::Asset>("Combos");
}

}  // namespace riposte::melee
