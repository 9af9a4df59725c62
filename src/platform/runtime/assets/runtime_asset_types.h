#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::runtime {

// Registers the runtime's data assets for loading by type: "AnimationClip" and "AudioClip".
// framework::RegisterFrameworkTypes calls it; call it directly only without the framework.
void RegisterRuntimeAssetTypes(TypeRegistry& types);

}  // namespace riposte::runtime
