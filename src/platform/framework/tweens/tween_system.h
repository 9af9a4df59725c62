#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/framework/easing/easing.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::framework {

// What a float tween does: from where to where, over how long, along which curve, on which
// clock, and what it writes each step. `onUpdate` receives from, to and the eased progress t
// (0 at the start, 1 at the end; the back and elastic curves overshoot in between) and writes
// from + (to − from) × t, or whatever the caller makes of it, into its target.
struct TweenInput {
    float from = 0.0f;
    float to = 1.0f;
    float duration = 0.0f;
    Easing::Type easing = Easing::Type::Linear;
    runtime::TimeMode time = runtime::TimeMode::Game;
    std::function<void(float from, float to, float t)> onUpdate;
};

// A starter's view of one tween. Finished once the tween has made its last step (t = 1), was
// replaced by a tween of the same key on the same object, lost its object, or its TweenSystem
// went away. A default handle is finished. Cheap to copy; never keeps a tween alive.
class TweenHandle {
public:
    TweenHandle() = default;
    bool IsFinished() const;

private:
    friend class TweenSystem;
    struct State;
    explicit TweenHandle(std::weak_ptr<const State> state) : m_State(std::move(state)) {}
    std::weak_ptr<const State> m_State;
};

// The World's float tweens on scene objects (a framework service, see FrameworkServices). A
// tween is identified by its object and a key: starting one with the key of a running tween on
// the same object replaces that one, which finishes without a further step. Running tweens
// step once per frame in the service's Update, reading the clock their input names, and end
// with a step at t = 1; a tween whose duration is zero or less makes that step at once.
class TweenSystem : public runtime::Component {
public:
    // Starts a tween on `target` through the service of target's World (made on first use).
    static TweenHandle Start(runtime::SceneObject& target, std::string_view key, TweenInput input);

    // Starts a tween on `target`, which must belong to this service's World. An empty
    // onUpdate is an ArgumentError.
    TweenHandle To(runtime::SceneObject& target, std::string_view key, TweenInput input);

    // The number of tweens still running.
    std::size_t RunningCount() const;

protected:
    // Steps every running tween and drops the finished ones.
    void Update() override;

private:
    std::vector<std::shared_ptr<TweenHandle::State>> m_Tweens;
};

}  // namespace riposte::framework
