#include "melee/striker/striker_types.h"

#include "melee/striker/section_getters.h"
#include "melee/striker/striker_shapes.h"

namespace riposte::melee {

void RegisterStrikerTypes(runtime::TypeRegistry& types) {
    types.Register<StrikerSphere, TStrikerShape>("StrikerSphere");
    types.Register<StrikerCapsule, TStrikerShape>("StrikerCapsule");
    types.Register<GetSceneObjectSelf, framework::ValueGetterKind<SceneObjectRef>>(
        "GetSceneObjectSelf");
    types.Register<GetSceneObjectInstance, framework::ValueGetterKind<SceneObjectRef>>(
        "GetSceneObjectInstance");
}

}  // namespace riposte::melee
