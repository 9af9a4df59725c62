#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::customizer {

// Registers the customizer's data assets for loading by type (each under its class name):
// "scrObj_Hair", "scrObj_Apparel", "scrObj_Presets", "scrObj_Outfits",
// "scrObj_Outfits_Standard", "scrObj_Randomizer" and "scrObj_Randomizer_Standard". Call once
// per registry (a second call is an ArgumentError, as every duplicate registration).
void RegisterCustomizerTypes(runtime::TypeRegistry& types);

}  // namespace riposte::customizer
