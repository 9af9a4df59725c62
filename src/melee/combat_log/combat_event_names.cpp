/*
 * Turns combat log enumerations into fixed words by using each value as an index into a table. One
 * bounds-checked lookup serves all three public functions, and the returned views point at string
 * literals, so they never expire.
 */
#include "melee/combat_log/combat_event_names.h"

#include <array>
#include <cstddef>

#include "platform/runtime/core/errors.h"

namespace riposte::melee {
namespace {

// The name of `value` in `names`, indexed by the enumeration's value.
template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value, const char* type) {
    // The table's length is the bound: for the nine press names, 8 gives "cleared" and 9 throws.
    const auto index = static_cast<std::size_t>(value);
    if (index >= N) runtime::ThrowOutOfRange(type, static_cast<long long>(value));
    return names[index];
}

// Order must follow the enumerators. A new enumerator needs its word at the same position and a
// larger size; a missing trailing word would compile as an empty view.
constexpr std::array<std::string_view, 11> KIND_NAMES{
    "press",        "skill-start", "phase-change", "cancel",      "strike",        "reaction-start",
    "reaction-end", "guard-raise", "guard-lower",  "charge-hold", "charge-release"};
constexpr std::array<std::string_view, 9> PRESS_NAMES{"matched",       "no-node",   "cooldown",
                                                      "conditions",    "too-early", "busy",
                                                      "window-closed", "replaced",  "cleared"};
constexpr std::array<std::string_view, 6> STRIKE_NAMES{"hit",   "block", "parry",
                                                       "break", "dodge", "invincible"};

}  // namespace

std::string_view CombatEventKindName(CombatEventKind kind) {
    return NameOf(KIND_NAMES, kind, "CombatEventKind");
}

std::string_view PressOutcomeName(PressOutcome outcome) {
    return NameOf(PRESS_NAMES, outcome, "PressOutcome");
}

std::string_view StrikeOutcomeName(StrikeOutcome outcome) {
    return NameOf(STRIKE_NAMES, outcome, "StrikeOutcome");
}

}  // namespace riposte::melee
