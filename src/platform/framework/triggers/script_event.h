#pragma once

#include "platform/framework/triggers/trigger_command.h"
#include "platform/runtime/physics/collision.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

class Trigger;

// Base of one designer-chosen trigger event: what makes its Trigger run its instructions. The
// trigger owns the event and forwards its own hooks to it, each with itself; the event decides
// when to call Trigger::Execute. Events are polymorphic values, registered by class name in a
// TypeRegistry (for the base ScriptEvent) and written as {"type": "<class name>", ...fields}.
// The base hooks do nothing.
class ScriptEvent {
public:
    virtual ~ScriptEvent() = default;

    // The trigger's Awake, OnEnable, OnDisable and FixedUpdate.
    virtual void OnAwake(Trigger& /*trigger*/) {}
    virtual void OnEnable(Trigger& /*trigger*/) {}
    virtual void OnDisable(Trigger& /*trigger*/) {}
    virtual void OnFixedUpdate(Trigger& /*trigger*/) {}
    // A collider of the trigger's object began touching another (see PhysicsWorld), in 3D or
    // 2D. The collision is valid during the call only.
    virtual void OnCollisionEnter3D(Trigger& /*trigger*/, const runtime::Collision& /*collision*/) {
    }
    virtual void OnCollisionEnter2D(Trigger& /*trigger*/,
                                    const runtime::Collision2D& /*collision*/) {}

    // A command sent to the trigger's object (see TriggerCommand::Send); ignored by default.
    virtual void OnReceiveCommand(Trigger& /*trigger*/, const TriggerCommand& /*command*/) {}
    // True when the event needs a collider on the trigger's object to fire (strikes and
    // contacts find objects through their colliders); false by default.
    virtual bool RequiresCollider() const { return false; }

    // The event's serialized fields, in data-model order; none by default.
    virtual void Fields(runtime::FieldVisitor& /*visitor*/) {}
};

}  // namespace riposte::framework
