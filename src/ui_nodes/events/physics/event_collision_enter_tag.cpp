/*
 * Runs a trigger on contact with a tagged object, after a short arming delay. OnAwake stores the
 * trigger, OnFixedUpdate counts physics time until _canExec is set, and both collision handlers
 * then pass the other object to OnEnterObject, which tests the tag.
 */
#include "ui_nodes/events/physics/event_collision_enter_tag.h"

#include "platform/runtime/world/world.h"

namespace riposte::ui_nodes {

void EventCollisionEnterTag::OnAwake(framework::Trigger& trigger) {
    m_Trigger = &trigger;
    trigger.RequireRigidbody();
}

void EventCollisionEnterTag::OnFixedUpdate(framework::Trigger& trigger) {
    if (_canExec) return;
    // With a fixed step of 0.03 the timer reads 0.03, 0.06, 0.09, 0.12, so the fourth step arms
    // the event.
    if (timer <= ARM_SECONDS) timer += trigger.GetWorld().GetTime().FixedDeltaTime();
    if (timer >= ARM_SECONDS) _canExec = true;
}

void EventCollisionEnterTag::OnCollisionEnter3D(framework::Trigger& trigger,
                                                const runtime::Collision& collision) {
    if (!_canExec) return;
    ScriptEvent::OnCollisionEnter3D(trigger, collision);
    OnEnterObject(*collision.gameObject);
}

void EventCollisionEnterTag::OnCollisionEnter2D(framework::Trigger& trigger,
                                                const runtime::Collision2D& collision) {
    if (!_canExec) return;
    ScriptEvent::OnCollisionEnter2D(trigger, collision);
    OnEnterObject(*collision.gameObject);
}

void EventCollisionEnterTag::OnEnterObject(runtime::SceneObject& other) {
    framework::Trigger* trigger = m_Trigger.Get();
    if (trigger == nullptr || !trigger->IsActiveAndEnabled() || !other.CompareTag(m_Tag)) return;
    // Recorded before the run, so that what the trigger executes can already read it.
    trigger->SetLastCollisionEntered(&other);
    trigger->Execute(&other);
}

void EventCollisionEnterTag::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Tag", m_Tag);
    visitor.Visit("_canExec", _canExec);
    visitor.Visit("timer", timer);
}

}  // namespace riposte::ui_nodes
