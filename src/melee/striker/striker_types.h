#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::melee {

// Registers the striker's polymorphic classes by class name: the shapes "StrikerSphere" and
// "StrikerCapsule" (for TStrikerShape) and the section kinds "GetSceneObjectSelf" and
// "GetSceneObjectInstance". Call once per registry, beside RegisterMeleeTypes.
void RegisterStrikerTypes(runtime::TypeRegistry& types);

}  // namespace riposte::melee
