/*
 * Takes a pooled runner through one use: Configure names, places and activates its object, and
 * Restore deactivates it and reports to the pools. The object's active flag is itself the idle
 * state.
 */
#include "platform/framework/pools/runner.h"

#include "platform/framework/pools/runner_pools.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::framework {

bool Runner::IsIdle() const { return !GetSceneObject().ActiveSelf(); }

void Runner::Configure(const RunnerConfig& config) {
    runtime::SceneObject& object = GetSceneObject();
    object.SetName(config.name);
    runtime::Transform& transform = object.GetTransform();
    if (config.location.HasPosition(&object))
        transform.SetPosition(config.location.GetPosition(&object));
    if (config.location.HasRotation(&object))
        transform.SetRotation(config.location.GetRotation(&object));
    m_Cancellable = config.cancellable;
    // Activation comes last, so whatever it sets off finds the name, place and token ready.
    object.SetActive(true);
}

void Runner::Restore() {
    m_Cancellable.reset();
    // This must precede Returned: TakeIdle discards a listed runner that is still active.
    GetSceneObject().SetActive(false);
    if (runtime::Component* pools = m_Pools.Get())
        static_cast<RunnerPools*>(pools)->Returned(*this);
}

}  // namespace riposte::framework
