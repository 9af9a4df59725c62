#pragma once

#include <string_view>

#include "melee/visual_scripting/events/t_event_melee_input.h"

namespace riposte::melee {

// "On Input Charge": runs its trigger, with the character's object as target, each time the
// character's stance consumes a charge press of m_Key.
class EventMeleeOnInputCharge final : public TEventMeleeInput {
public:
    static constexpr std::string_view TITLE = "On Input Charge";
    static constexpr std::string_view CATEGORY = "Melee/On Input Charge";
    static constexpr std::string_view DESCRIPTION =
        "Executed when the Character starts to run a Charge input command";

    // Follows the stance's EventInputCharge.
    EventMeleeOnInputCharge();
};

}  // namespace riposte::melee
