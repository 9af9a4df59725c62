/*
 * Enabling lists the body with its World's 2D bodies; disabling takes it off again.
 */
#include "platform/runtime/physics/rigidbody_2d.h"

#include "platform/runtime/world/world.h"

namespace riposte::runtime {

void Rigidbody2D::OnEnable() { GetWorld().GetPhysics().AddBody2D(*this); }

void Rigidbody2D::OnDisable() { GetWorld().GetPhysics().RemoveBody2D(*this); }

}  // namespace riposte::runtime
