/*
 * The World's physics keeps a raw pointer to the body from enable until disable.
 */
#include "platform/runtime/physics/rigidbody.h"

#include "platform/runtime/world/world.h"

namespace riposte::runtime {

void Rigidbody::OnEnable() { GetWorld().GetPhysics().AddBody(*this); }

void Rigidbody::OnDisable() { GetWorld().GetPhysics().RemoveBody(*this); }

}  // namespace riposte::runtime
