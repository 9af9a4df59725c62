#include "platform/framework/effects/framework_services.h"

#include <string>

#include "platform/runtime/scene/ref.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

// The World's services object once found, so that later requests (one per hit that pauses
// time, say) need no search of the roots by name.
struct ServicesLink {
    runtime::Ref<runtime::SceneObject> object;
};

}  // namespace

runtime::SceneObject& FrameworkServices::Object(runtime::World& world) {
    runtime::Ref<runtime::SceneObject>& link = world.Services().Get<ServicesLink>().object;
    if (runtime::SceneObject* object = link.Get()) return *object;
    runtime::SceneObject* found = world.FindRoot(OBJECT_NAME);
    if (found == nullptr) found = &world.CreateObject(std::string(OBJECT_NAME));
    link = *found;
    return *found;
}

}  // namespace riposte::framework
