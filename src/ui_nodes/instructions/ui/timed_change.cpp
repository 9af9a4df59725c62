/*
 * Starts a keyed tween and, if the transition asks for it, suspends the coroutine until the
 * tween's handle reports it finished.
 */
#include "ui_nodes/instructions/ui/timed_change.h"

#include <utility>

#include "platform/framework/tweens/tween_system.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::ui_nodes {

runtime::Task<> TimedChange(runtime::SceneObject& target, std::string_view key, float from,
                            float to, framework::TransitionSettings transition,
                            std::function<void(float from, float to, float t)> write) {
    // Fetched before the tween starts, so nothing after the start has to go through target again.
    runtime::TaskScheduler& tasks = target.GetWorld().GetTasks();
    const framework::TweenHandle tween =
        framework::TweenSystem::Start(target, key,
                                      {from, to, transition.Duration(), transition.EasingType(),
                                       transition.Time(), std::move(write)});
    if (transition.WaitToComplete()) {
        // The predicate keeps its own copy of the handle.
        co_await runtime::WaitUntil(tasks, [tween] { return tween.IsFinished(); });
    }
}

}  // namespace riposte::ui_nodes
