#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::melee {

// Registers the striker's polymorphic classes by class name: the shapes "StrikerSphere" and
// "StrikerCapsule" (for TStrikerShape); the section getter kinds are the framework's. Called by
// RegisterMeleeTypes.
void RegisterStrikerTypes(runtime::TypeRegistry& types);

}  // namespace riposte::melee
