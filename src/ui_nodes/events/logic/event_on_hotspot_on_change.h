#pragma once

#include <string_view>

#include "platform/framework/hotspots/hotspot.h"
#include "platform/framework/triggers/script_event.h"
#include "platform/framework/triggers/trigger.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/runtime/events/subscription.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::ui_nodes {

// Runs its trigger, with the trigger's own object as target, whenever the associated hotspot
// turns on or off. The hotspot is looked up when the trigger is enabled and kept until it is
// disabled.
class EventOnHotspotOnChange final : public framework::ScriptEvent {
public:
    static constexpr std::string_view TITLE = "On Hotspot Change";
    static constexpr std::string_view CATEGORY = "Logic/On Hotspot Change";
    static constexpr std::string_view DESCRIPTION =
        "Executed when its associated Hotspot changes its active state";

    // The hotspot is the trigger's own object by default.
    EventOnHotspotOnChange();

    // Finds the hotspot on the object m_Hotspot gives (resolved against the trigger's object)
    // and subscribes OnChange to its activate and deactivate events, never twice.
    void OnEnable(framework::Trigger& trigger) override;
    // Unsubscribes from the hotspot found at enable, if any.
    void OnDisable(framework::Trigger& trigger) override;
    // Runs the trigger with its own object as target.
    void OnChange();

    // m_Hotspot (m_Cache and the subscriptions are not serialized).
    void Fields(runtime::FieldVisitor& visitor) override { visitor.Visit("m_Hotspot", m_Hotspot); }

    // Authoring.
    void SetHotspot(framework::SceneObjectGetter hotspot) { m_Hotspot = std::move(hotspot); }

private:
    framework::SceneObjectGetter m_Hotspot;
    runtime::Ref<framework::Hotspot> m_Cache;
    runtime::Ref<framework::Trigger> m_Trigger;
    // End with the event, so a destroyed event is never called.
    runtime::Subscription m_OnActivate;
    runtime::Subscription m_OnDeactivate;
};

}  // namespace riposte::ui_nodes
