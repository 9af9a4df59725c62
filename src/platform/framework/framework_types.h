#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::framework {

// Registers the framework's polymorphic classes by class name, so authored data can name them:
// the constant getter kinds "GetNumberConstant", "GetTextConstant" and "GetBoolConstant"; the
// scene-object kind "GetGameObjectPlayer"; the location kinds "GetLocationNone",
// "GetLocationConstant", "GetLocationSelf", "GetLocationTarget" and "GetLocationTrack"; the
// instruction track "TrackInstructions" and its "ClipInstruction"; the 2D input sources
// "InputVector2MotionSecondary" and "InputVector2MousePosition"; and the data asset "BoneMask".
// Call once per registry (a second call is an ArgumentError, as every duplicate registration).
void RegisterFrameworkTypes(runtime::TypeRegistry& types);

}  // namespace riposte::framework
