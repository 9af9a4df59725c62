#pragma once

#include "platform/runtime/assets/asset.h"

namespace riposte::melee {

// A designer-authored melee attack: a data asset shared through std::shared_ptr and read-only
// at run time. Combo items name the skill they play; for now a skill is its name.
class Skill : public runtime::Asset {};

}  // namespace riposte::melee
