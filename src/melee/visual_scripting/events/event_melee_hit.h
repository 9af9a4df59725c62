#pragma once

#include <string_view>

#include "platform/framework/triggers/script_event.h"
#include "platform/framework/triggers/trigger_command.h"

namespace riposte::melee {

// "On Melee Hit": runs its trigger when a melee skill strikes the trigger's object. The strike
// finds the object through its colliders and sends COMMAND_HIT, with the attacker's object, to
// every trigger on it before the hit is resolved; the trigger then runs with the attacker as
// target.
class EventMeleeHit final : public framework::ScriptEvent {
public:
    static constexpr std::string_view TITLE = "On Melee Hit";
    static constexpr std::string_view CATEGORY = "Melee/On Melee Hit";
    static constexpr std::string_view DESCRIPTION =
        "Executed when the Trigger receives a hit from a melee Skill";

    // The identifier of the command "on-melee-hit".
    static constexpr int COMMAND_HIT = framework::TriggerCommand::IdOf("on-melee-hit");

    // The base handling, then, for COMMAND_HIT, runs the trigger with the command's target.
    void OnReceiveCommand(framework::Trigger& trigger,
                          const framework::TriggerCommand& command) override;
    // True: strikes only find objects with colliders.
    bool RequiresCollider() const override { return true; }
};

}  // namespace riposte::melee
