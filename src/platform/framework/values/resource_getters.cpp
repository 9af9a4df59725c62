/*
 * Finds the resource store of the World that script args reach, or null when they reach none.
 */
#include "platform/framework/values/resource_getters.h"

#include "platform/runtime/world/world.h"

namespace riposte::framework {

const runtime::ResourceStore* ResourcesOf(const ScriptArgs& args) {
    runtime::World* world = args.GetWorld();
    return world != nullptr ? &world->Resources() : nullptr;
}

}  // namespace riposte::framework
