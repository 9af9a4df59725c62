/*
 * Finds a key's name by scanning the vocabulary's table for an equal value; a key without an entry
 * throws.
 */
#include "melee/utilities/melee_key_name.h"

#include <cstdint>

#include "platform/runtime/core/errors.h"

namespace riposte::melee {

std::string_view MeleeKeyName(MeleeKey key) {
    for (const runtime::EnumName& entry : EnumNamesOf(key)) {
        if (entry.value == static_cast<std::int64_t>(key)) return entry.name;
    }
    runtime::ThrowOutOfRange("MeleeKey", static_cast<long long>(key));
}

}  // namespace riposte::melee
