#pragma once

namespace riposte::runtime {

// Whether a physics query reports trigger colliders: as the PhysicsWorld's
// QueriesHitTriggers setting says (UseGlobal), never (Ignore) or always (Collide).
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace riposte::runtime
