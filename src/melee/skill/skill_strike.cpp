/*
 * Decides whether a striker joins a skill's strike; a mode that matches no case falls out of the
 * switch and throws.
 */
#include "melee/skill/skill_strike.h"

#include "platform/runtime/core/errors.h"

namespace riposte::melee {

bool SkillStrike::UseStriker(int strikerId) const {
    switch (m_UseStrikers) {
        case MeleeStrikers::All:
            return true;
        case MeleeStrikers::None:
            return false;
        case MeleeStrikers::ById:
            return strikerId == IdHash(m_Id);
    }
    runtime::ThrowOutOfRange("MeleeStrikers", static_cast<long long>(m_UseStrikers));
}

}  // namespace riposte::melee
