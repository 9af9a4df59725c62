#pragma once

#include <string_view>

#include "melee/visual_scripting/events/t_event_melee_input.h"

namespace riposte::melee {

// "On Input Execute": runs its trigger, with the character's object as target, each time the
// character's stance consumes a execute press of m_Key.
class EventMeleeOnInputExecute final : public TEventMeleeInput {
public:
    static constexpr std::string_view TITLE = "On Input Execute";
    static constexpr std::string_view CATEGORY = "Melee/On Input Execute";
    static constexpr std::string_view DESCRIPTION =
        "Executed when the Character starts to run the Execute input command";

    // Follows the stance's EventInputExecute.
    EventMeleeOnInputExecute();
};

}  // namespace riposte::melee
