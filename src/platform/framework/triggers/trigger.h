#pragma once

#include <memory>

#include "platform/framework/scripting/script_instructions.h"
#include "platform/framework/triggers/script_event.h"
#include "platform/runtime/physics/collision.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::framework {

// A scene component that runs its instructions when its event fires. It forwards its Awake,
// OnEnable, OnDisable, FixedUpdate and collision-enter calls to the event, which calls Execute.
// Set the event and the instructions before the component is added (its constructor) or before
// its object first becomes active; neither may change while a run is in progress.
class Trigger : public runtime::Component,
                public runtime::ICollisionHandler,
                public runtime::ICollisionHandler2D {
public:
    Trigger() = default;
    // A trigger with this event (none allowed) and these instructions.
    explicit Trigger(std::unique_ptr<ScriptEvent> event, ScriptInstructions instructions = {});

    // The event, or nullptr.
    ScriptEvent* GetEvent() const { return m_TriggerEvent.get(); }
    const ScriptInstructions& Instructions() const { return m_Instructions; }

    // Runs the instructions with this object as self and `target` (none allowed), as a routine
    // of the trigger: cancelled when it is destroyed. Runs may overlap. Returns the run's task.
    runtime::Task<> Execute(runtime::Ref<runtime::SceneObject> target);

    // Makes sure the object has a physics body, so that its colliders report collisions: a
    // kinematic Rigidbody2D when the object has a CircleCollider2D, otherwise a kinematic
    // Rigidbody. A body already there is kept as it is.
    void RequireRigidbody();

    // The object of the last collision an event of this trigger stored (none at first), for
    // other nodes to read.
    runtime::SceneObject* LastCollisionEntered() const { return m_LastCollisionEntered.Get(); }
    void SetLastCollisionEntered(runtime::Ref<runtime::SceneObject> object) {
        m_LastCollisionEntered = object;
    }

    // Forwarded to the event.
    void OnReceiveCommand(const TriggerCommand& command);
    void OnCollisionEnter(const runtime::Collision& collision) override;
    void OnCollisionEnter2D(const runtime::Collision2D& collision) override;

    // m_TriggerEvent, m_Instructions.
    void Fields(runtime::FieldVisitor& visitor);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    std::unique_ptr<ScriptEvent> m_TriggerEvent;
    ScriptInstructions m_Instructions;
    runtime::Ref<runtime::SceneObject> m_LastCollisionEntered;
};

}  // namespace riposte::framework
