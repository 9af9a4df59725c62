#pragma once

#include "platform/runtime/scene/component.h"

namespace riposte::customizer {

// Marks a scene object under a character that the customizer destroys when it initializes
// (stand-in parts of a model that only the editor shows). No data or behaviour of its own.
class DeleteOnStart : public runtime::Component {};

}  // namespace riposte::customizer
