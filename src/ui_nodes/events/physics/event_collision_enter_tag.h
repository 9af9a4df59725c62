#pragma once

#include <string>
#include <string_view>

#include "platform/framework/triggers/script_event.h"
#include "platform/framework/triggers/trigger.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::ui_nodes {

// Runs its trigger, with the other object as target, when the trigger's object begins
// touching an object that carries the chosen tag (3D or 2D). Touches during the first
// ARM_SECONDS of physics steps after start-up are ignored, so objects that start out touching
// do not fire it.
class EventCollisionEnterTag final : public framework::ScriptEvent {
public:
    static constexpr std::string_view TITLE = "On Collision Enter Tag";
    static constexpr std::string_view CATEGORY = "Physics/On Collision Enter Tag";
    static constexpr std::string_view DESCRIPTION =
        "Executed when the Trigger collides with an object carrying the chosen tag";
    // Physics time after which the event is armed for good.
    static constexpr float ARM_SECONDS = 0.1f;

    // Remembers the trigger and makes sure its object has a physics body.
    void OnAwake(framework::Trigger& trigger) override;
    // Until armed, adds the fixed step to the timer; arms once it reaches ARM_SECONDS.
    void OnFixedUpdate(framework::Trigger& trigger) override;
    // Once armed, and while the trigger is active: a tagged other object becomes the trigger's
    // last-entered collision object and the target of a run.
    void OnCollisionEnter3D(framework::Trigger& trigger,
                            const runtime::Collision& collision) override;
    void OnCollisionEnter2D(framework::Trigger& trigger,
                            const runtime::Collision2D& collision) override;

    // m_Tag, _canExec, timer.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The name of the tag the other object must carry; untagged objects by default.
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    // Whether the event is armed.
    bool CanExecute() const { return _canExec; }

private:
    void OnEnterObject(runtime::SceneObject& other);

    std::string m_Tag{runtime::SceneObject::UNTAGGED};
    bool _canExec = false;
    float timer = 0.0f;
    runtime::Ref<framework::Trigger> m_Trigger;
};

}  // namespace riposte::ui_nodes
