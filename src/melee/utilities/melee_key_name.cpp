#include "melee/utilities/melee_key_name.h"

#include "platform/runtime/core/errors.h"

namespace riposte::melee {

std::string_view MeleeKeyName(MeleeKey key) {
    switch (key) {
        case MeleeKey::A:
            return "A";
        case MeleeKey::B:
            return "B";
        case MeleeKey::C:
            return "C";
        case MeleeKey::D:
            return "D";
        case MeleeKey::E:
            return "E";
        case MeleeKey::F:
            return "F";
        case MeleeKey::G:
            return "G";
        case MeleeKey::H:
            return "H";
    }
    runtime::ThrowOutOfRange("MeleeKey", static_cast<long long>(key));
}

}  // namespace riposte::melee
