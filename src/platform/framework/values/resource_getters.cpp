#include "platform/framework/values/resource_getters.h"

#include "platform/runtime/world/world.h"

namespace riposte::framework {

const runtime::ResourceStore* ResourcesOf(const ScriptArgs& args) {
    runtime::SceneObject* object = args.Self() != nullptr ? args.Self() : args.Target();
    return object != nullptr ? &object->GetWorld().Resources() : nullptr;
}

}  // namespace riposte::framework
