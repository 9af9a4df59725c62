#pragma once

#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::framework {

// A spot in the scene that turns on while its target (usually the player) is within its
// radius, and off when the target leaves, goes away or the hotspot is disabled. The state is
// checked once a frame, in the hotspot's Update; each change invokes its event at once.
class Hotspot : public runtime::Component {
public:
    static constexpr float DEFAULT_RADIUS = 5.0f;

    // Invoked when the hotspot turns on, and when it turns off.
    runtime::Event<> onActivate;
    runtime::Event<> onDeactivate;

    // True between an activation and the following deactivation.
    bool IsActive() const { return m_IsActive; }

    // Distance from the hotspot's position within which the target turns it on (touching the
    // edge counts). A negative or non-finite radius is an ArgumentError.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    // The object whose presence turns the hotspot on; none by default.
    runtime::SceneObject* Target() const { return m_Target.Get(); }
    void SetTarget(runtime::SceneObject* target) { m_Target = target; }

protected:
    // Turns on or off as the target is within the radius or not.
    void Update() override;
    // Turns off (invoking onDeactivate) when on.
    void OnDisable() override;

private:
    void SetState(bool active);

    float m_Radius = DEFAULT_RADIUS;
    runtime::Ref<runtime::SceneObject> m_Target;
    bool m_IsActive = false;
};

}  // namespace riposte::framework
