#include "melee/visual_scripting/events/event_melee_hit.h"

#include "platform/framework/triggers/trigger.h"

namespace riposte::melee {

void EventMeleeHit::OnReceiveCommand(framework::Trigger& trigger,
                                     const framework::TriggerCommand& command) {
    ScriptEvent::OnReceiveCommand(trigger, command);
    if (command.id == COMMAND_HIT) trigger.Execute(command.target);
}

}  // namespace riposte::melee
