/*
 * Connects a scene object to one optional event and to the instructions that event can start.
 * Lifecycle calls, collisions and commands go straight to the event along with the trigger itself,
 * and do nothing when there is no event. The event answers through Execute, which starts a
 * separate routine for each call over the same m_Instructions.
 */
#include "platform/framework/triggers/trigger.h"

#include <utility>

#include "platform/runtime/physics/circle_collider_2d.h"
#include "platform/runtime/physics/rigidbody.h"
#include "platform/runtime/physics/rigidbody_2d.h"

namespace riposte::framework {

Trigger::Trigger(std::unique_ptr<ScriptEvent> event, ScriptInstructions instructions)
    : m_TriggerEvent(std::move(event)), m_Instructions(std::move(instructions)) {}

runtime::Task<> Trigger::Execute(runtime::Ref<runtime::SceneObject> target) {
    // Self is this trigger's own object; only the target varies between calls.
    return StartRoutine(m_Instructions.Run(ScriptArgs(&GetSceneObject(), target)));
}

// The collider decides first: an object with a CircleCollider2D gets no 3D body here, even when it
// already has a Rigidbody2D. Calling again adds nothing, since the body is then found.
void Trigger::RequireRigidbody() {
    runtime::SceneObject& object = GetSceneObject();
    if (object.GetComponent<runtime::CircleCollider2D>() != nullptr) {
        if (object.GetComponent<runtime::Rigidbody2D>() == nullptr) {
            object.AddComponent<runtime::Rigidbody2D>().SetIsKinematic(true);
        }
    } else if (object.GetComponent<runtime::Rigidbody>() == nullptr) {
        object.AddComponent<runtime::Rigidbody>().SetIsKinematic(true);
    }
}

void Trigger::OnReceiveCommand(const TriggerCommand& command) {
    if (m_TriggerEvent) m_TriggerEvent->OnReceiveCommand(*this, command);
}

void Trigger::OnCollisionEnter(const runtime::Collision& collision) {
    if (m_TriggerEvent) m_TriggerEvent->OnCollisionEnter3D(*this, collision);
}

void Trigger::OnCollisionEnter2D(const runtime::Collision2D& collision) {
    if (m_TriggerEvent) m_TriggerEvent->OnCollisionEnter2D(*this, collision);
}

void Trigger::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_TriggerEvent", m_TriggerEvent);
    visitor.Visit("m_Instructions", m_Instructions);
}

void Trigger::Awake() {
    if (m_TriggerEvent) m_TriggerEvent->OnAwake(*this);
}

void Trigger::OnEnable() {
    if (m_TriggerEvent) m_TriggerEvent->OnEnable(*this);
}

void Trigger::OnDisable() {
    if (m_TriggerEvent) m_TriggerEvent->OnDisable(*this);
}

void Trigger::FixedUpdate() {
    if (m_TriggerEvent) m_TriggerEvent->OnFixedUpdate(*this);
}

}  // namespace riposte::framework
