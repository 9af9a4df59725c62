#pragma once

#include <functional>
#include <string_view>

#include "platform/framework/values/transition_settings.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::ui_nodes {

// The animated change the timed UI instructions share: a float tween on `target` under `key`
// from `from` to `to`, with the transition's duration, easing and clock; each step calls
// write(from, to, t) with the eased progress t. The task completes at once, or, when the
// transition waits to complete, in the first frame that finds the tween finished (checked once
// a frame). `key` must outlive the task (the instructions pass literals).
runtime::Task<> TimedChange(runtime::SceneObject& target, std::string_view key, float from,
                            float to, framework::TransitionSettings transition,
                            std::function<void(float from, float to, float t)> write);

}  // namespace riposte::ui_nodes
