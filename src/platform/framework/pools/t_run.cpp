/*
 * Holds the TRun helpers that need World's full definition; the context carries pointers to the
 * World's types and assets, not copies.
 */
#include "platform/framework/pools/t_run.h"

#include "platform/runtime/world/world.h"

namespace riposte::framework::t_run_detail {

runtime::SerializationContext ContextOf(runtime::World& world) {
    return {&world.Types(), &world.Assets()};
}

void LogCopyFailure(runtime::World& world, const std::string& name, const std::string& reason) {
    world.GetLog().Error(name + ": the value cannot be copied: " + reason);
}

}  // namespace riposte::framework::t_run_detail
