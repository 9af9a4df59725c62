#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::touch {

// Registers the touch controls' polymorphic classes by class name: the twenty-two touch-region
// 2D input sources (for framework::Vector2InputSource) and the instruction
// "TouchrigZoomInstruction". Call once per registry, after the framework's types.
void RegisterTouchTypes(runtime::TypeRegistry& types);

}  // namespace riposte::touch
