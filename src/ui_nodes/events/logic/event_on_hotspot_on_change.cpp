#include "ui_nodes/events/logic/event_on_hotspot_on_change.h"

namespace riposte::ui_nodes {

EventOnHotspotOnChange::EventOnHotspotOnChange()
    : m_Hotspot(framework::GetSceneObjectSelf::Create()) {}

void EventOnHotspotOnChange::OnEnable(framework::Trigger& trigger) {
    ScriptEvent::OnEnable(trigger);
    m_Trigger = &trigger;
    runtime::SceneObject& self = trigger.GetSceneObject();
    const runtime::SceneObject* object = m_Hotspot.Get(framework::ScriptArgs(&self, &self)).Get();
    m_Cache = object != nullptr ? object->GetComponent<framework::Hotspot>() : nullptr;
    framework::Hotspot* hotspot = m_Cache.Get();
    if (hotspot == nullptr) return;
    // Removed first, so that a second enable keeps a single subscription.
    Unsubscribe(*hotspot);
    hotspot->onActivate.Subscribe(this, [this] { OnChange(); });
    hotspot->onDeactivate.Subscribe(this, [this] { OnChange(); });
}

void EventOnHotspotOnChange::OnDisable(framework::Trigger& trigger) {
    ScriptEvent::OnDisable(trigger);
    if (framework::Hotspot* hotspot = m_Cache.Get()) Unsubscribe(*hotspot);
}

void EventOnHotspotOnChange::OnChange() {
    if (framework::Trigger* trigger = m_Trigger.Get()) trigger->Execute(&trigger->GetSceneObject());
}

void EventOnHotspotOnChange::Unsubscribe(framework::Hotspot& hotspot) {
    hotspot.onActivate.Unsubscribe(this);
    hotspot.onDeactivate.Unsubscribe(this);
}

}  // namespace riposte::ui_nodes
