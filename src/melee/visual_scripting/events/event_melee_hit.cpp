/*
 * Turns the strike command received by a trigger into a run of that trigger.
 */
#include "melee/visual_scripting/events/event_melee_hit.h"

#include "melee/stance/attacks/states/attack_skill.h"
#include "platform/framework/triggers/trigger.h"

namespace riposte::melee {

// The identifier is declared on both sides, so changing one alone stops the build here.
static_assert(EventMeleeHit::COMMAND_HIT == AttackSkill::COMMAND_HIT,
              "the strike sends the command this event listens for");

void EventMeleeHit::OnReceiveCommand(framework::Trigger& trigger,
                                     const framework::TriggerCommand& command) {
    ScriptEvent::OnReceiveCommand(trigger, command);
    if (command.id == COMMAND_HIT) trigger.Execute(command.target);
}

}  // namespace riposte::melee
