#include "platform/framework/triggers/trigger_command.h"

#include <vector>

#include "platform/framework/triggers/trigger.h"

namespace riposte::framework {

// The triggers are gathered first: an event may add or destroy components while it runs. A
// trigger destroyed or disabled by an earlier one's event gets nothing.
void TriggerCommand::Send(runtime::SceneObject& object, const TriggerCommand& command) {
    std::vector<Trigger*> triggers;
    object.GetComponents(triggers);
    for (Trigger* trigger : triggers) {
        if (trigger->IsActiveAndEnabled()) trigger->OnReceiveCommand(command);
    }
}

}  // namespace riposte::framework
