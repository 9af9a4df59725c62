#pragma once

#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

// The animation component of a character model: while enabled it owns the pose of the model's
// skeleton. No posing is simulated by the stand-in; what its users rely on is the switch itself
// (a ragdoll disables it so that physics alone moves the bones, and enables it again after).
class Animator : public Component {};

}  // namespace riposte::runtime
