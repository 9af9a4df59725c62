/*
 * Ties both concrete shapes to the type names under which a striker's serialized shape is stored.
 */
#include "melee/striker/striker_types.h"

#include "melee/striker/striker_shapes.h"

namespace riposte::melee {

void RegisterStrikerTypes(runtime::TypeRegistry& types) {
    types.Register<StrikerSphere, TStrikerShape>("StrikerSphere");
    types.Register<StrikerCapsule, TStrikerShape>("StrikerCapsule");
}

}  // namespace riposte::melee
