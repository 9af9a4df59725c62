/*
 * Turns a hotspot's activate and deactivate events into runs of a trigger. OnEnable finds the
 * hotspot and subscribes to both events, each notification goes through OnChange, and OnDisable
 * drops the subscriptions.
 */
#include "ui_nodes/events/logic/event_on_hotspot_on_change.h"

namespace riposte::ui_nodes {

EventOnHotspotOnChange::EventOnHotspotOnChange()
    : m_Hotspot(framework::GetSceneObjectSelf::Create()) {}

void EventOnHotspotOnChange::OnEnable(framework::Trigger& trigger) {
    ScriptEvent::OnEnable(trigger);
    // Kept because the hotspot's callbacks pass no trigger to OnChange.
    m_Trigger = &trigger;
    runtime::SceneObject& self = trigger.GetSceneObject();
    const runtime::SceneObject* object = m_Hotspot.Get(framework::ScriptArgs(&self, &self)).Get();
    m_Cache = object != nullptr ? object->GetComponent<framework::Hotspot>() : nullptr;
    framework::Hotspot* hotspot = m_Cache.Get();
    // A new subscription replaces the previous one, so a second enable keeps a single one.
    if (hotspot == nullptr) return;
    m_OnActivate = hotspot->onActivate.Subscribe([this] { OnChange(); });
    m_OnDeactivate = hotspot->onDeactivate.Subscribe([this] { OnChange(); });
}

void EventOnHotspotOnChange::OnDisable(framework::Trigger& trigger) {
    ScriptEvent::OnDisable(trigger);
    m_OnActivate.Reset();
    m_OnDeactivate.Reset();
}

// Both events end here, so the run is not told whether the hotspot turned on or off.
void EventOnHotspotOnChange::OnChange() {
    if (framework::Trigger* trigger = m_Trigger.Get()) trigger->Execute(&trigger->GetSceneObject());
}

}  // namespace riposte::ui_nodes
