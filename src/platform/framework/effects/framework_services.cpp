#include "platform/framework/effects/framework_services.h"

#include <string>

#include "platform/runtime/world/world.h"

namespace riposte::framework {

runtime::SceneObject& FrameworkServices::Object(runtime::World& world) {
    if (runtime::SceneObject* found = world.FindRoot(OBJECT_NAME)) return *found;
    return world.CreateObject(std::string(OBJECT_NAME));
}

}  // namespace riposte::framework
