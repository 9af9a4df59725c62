/*
 * Maps one phase to a string literal, so the returned view stays valid for the whole program. A
 * union of bits, such as Strike with Recovery (48), matches no case and throws.
 */
#include "melee/utilities/melee_phase_name.h"

#include "platform/runtime/core/errors.h"

namespace riposte::melee {

std::string_view MeleePhaseName(MeleePhase phase) {
    switch (phase) {
        case MeleePhase::None:
            return "None";
        case MeleePhase::Reaction:
            return "Reaction";
        case MeleePhase::Charge:
            return "Charge";
        case MeleePhase::Anticipation:
            return "Anticipation";
        case MeleePhase::Strike:
            return "Strike";
        case MeleePhase::Recovery:
            return "Recovery";
    }
    runtime::ThrowOutOfRange("MeleePhase", static_cast<long long>(phase));
}

}  // namespace riposte::melee
