/*
 * Keeps the running float tweens as shared states in one list and steps them by the clock each
 * names. To appends a state and returns a handle that watches it weakly; Update calls the tween's
 * function with the eased progress. Whatever ends a tween sets its done flag, and the sweep
 * closing Update erases flagged states, so the list never shrinks while it is being walked.
 */
#include "platform/framework/tweens/tween_system.h"

#include <algorithm>
#include <utility>

#include "platform/framework/effects/framework_services.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/string_hash.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {

struct TweenHandle::State {
    runtime::Ref<runtime::SceneObject> target;
    std::uint32_t key = 0;
    double start = 0.0;
    TweenInput input;
    bool done = false;
};

bool TweenHandle::IsFinished() const {
    // An expired state counts as finished: the sweep in Update frees it, as does the end of the
    // system.
    const std::shared_ptr<const State> state = m_State.lock();
    return state == nullptr || state->done;
}

TweenHandle TweenSystem::Start(runtime::SceneObject& target, std::string_view key,
                               TweenInput input) {
    return FrameworkServices::Get<TweenSystem>(target.GetWorld()).To(target, key, std::move(input));
}

TweenHandle TweenSystem::To(runtime::SceneObject& target, std::string_view key, TweenInput input) {
    if (!input.onUpdate) throw runtime::ArgumentError("TweenSystem::To: the update is empty");
    if (&target.GetWorld() != &GetWorld()) {
        throw runtime::ArgumentError("TweenSystem::To: the target belongs to another World");
    }
    const std::uint32_t hash = runtime::StringHash(key);
    // Only marked: the list may be in the middle of a step.
    for (const auto& running : m_Tweens) {
        if (!running->done && running->key == hash && running->target.Get() == &target) {
            running->done = true;
        }
    }
    // Tested after the replacement above, so an instant tween still ends a running one of its key.
    // The negated comparison also sends a NaN duration here.
    if (!(input.duration > 0.0f)) {
        input.onUpdate(input.from, input.to, Easing::Evaluate(input.easing, 1.0f));
        return {};
    }
    auto state = std::make_shared<TweenHandle::State>();
    state->target = &target;
    state->key = hash;
    state->start = GetWorld().GetTime().Now(input.time);
    state->input = std::move(input);
    m_Tweens.push_back(state);
    return TweenHandle(state);
}

std::size_t TweenSystem::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(m_Tweens.begin(), m_Tweens.end(),
                                                  [](const auto& tween) { return !tween->done; }));
}

void TweenSystem::Update() {
    const runtime::Time& time = GetWorld().GetTime();
    // Tweens started by a step are appended and make their first step next frame.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenHandle::State& tween = *m_Tweens[i];
        if (tween.done) continue;
        if (tween.target.Get() == nullptr) {
            tween.done = true;
            continue;
        }
        const TweenInput& input = tween.input;
        const double elapsed = time.Now(input.time) - tween.start;
        // With a duration of 0.5, 0.2 elapsed gives 0.4, and 0.6 gives 1.2, clamped to 1 so that
        // the last step lands exactly on the end.
        const float progress = std::clamp(
            static_cast<float>(elapsed / static_cast<double>(input.duration)), 0.0f, 1.0f);
        // Set before the call, so the handle already reads finished inside the last step.
        if (progress >= 1.0f) tween.done = true;
        input.onUpdate(input.from, input.to, Easing::Evaluate(input.easing, progress));
    }
    std::erase_if(m_Tweens, [](const auto& tween) { return tween->done; });
}

}  // namespace riposte::framework
