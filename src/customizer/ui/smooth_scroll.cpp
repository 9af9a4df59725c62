/*
 * Turns the jumps of a scroll view into short glides. Wheel input and explicit targets share one
 * method: let the view move at once, read where it ended up, put the old position back and animate
 * to the result. The view's own limits therefore apply without being repeated here.
 * ScrollToContent and resetScroll only work out a target and go through SetScrollTarget.
 */
#include "customizer/ui/smooth_scroll.h"

#include <algorithm>

#include "platform/runtime/core/log.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer {

void SmoothScroll::OnScroll(runtime::PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    if (!SmoothScrolling) {
        ScrollRect::OnScroll(eventData);
        return;
    }
    // Cancelled before measuring, so the wheel step starts from where the running glide has got
    // to, not from where it was heading.
    m_Animation.Cancel();
    const glm::vec2 old = NormalizedPosition();
    ScrollRect::OnScroll(eventData);
    const glm::vec2 target = NormalizedPosition();
    SetNormalizedPosition(old);
    AnimateTo(target);
}

void SmoothScroll::SetScrollTarget(glm::vec2 targetPosition) {
    if (!SmoothScrolling) {
        SetNormalizedPosition(targetPosition);
        return;
    }
    m_Animation.Cancel();
    // Setting the target learns the position the view accepts.
    const glm::vec2 old = NormalizedPosition();
    SetNormalizedPosition(targetPosition);
    const glm::vec2 accepted = NormalizedPosition();
    SetNormalizedPosition(old);
    AnimateTo(accepted);
}

void SmoothScroll::resetScroll() { SetScrollTarget({0.0f, 1.0f}); }

void SmoothScroll::ScrollToContent(runtime::RectTransform* targetContent) {
    runtime::RectTransform* content = Content();
    if (targetContent == nullptr || content == nullptr ||
        !targetContent->GetTransform().IsChildOf(content->GetTransform())) {
        GetWorld().GetLog().Warning("Target content is not a child of the scroll rect content.");
        return;
    }
    const glm::vec3 local =
        content->GetTransform().InverseTransformPoint(targetContent->GetTransform().Position());
    const glm::vec2 p(local);
    const glm::vec2 C = content->GetRect().size;
    const glm::vec2 V = Viewport()->GetRect().size;
    glm::vec2 target(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // Content no larger than the viewport does not scroll on that axis.
        const float overflow = C[axis] - V[axis];
        // Centres the point: with content 1000 long, a viewport of 400 and p at 500, (500 - 200) /
        // 600 gives 0.5. A p of 100 gives a negative value, clamped to 0.
        if (overflow > 0.0f)
            target[axis] = std::clamp((p[axis] - V[axis] / 2.0f) / overflow, 0.0f, 1.0f);
    }
    SetScrollTarget(target);
}

void SmoothScroll::AnimateTo(glm::vec2 target) { m_Animation = StartRoutine(Animate(target)); }

runtime::Task<> SmoothScroll::Animate(glm::vec2 target) {
    runtime::World& world = GetWorld();
    const glm::vec2 start = NormalizedPosition();
    float elapsed = 0.0f;
    while (true) {
        // Tested before any wait, so a time of zero goes straight to the target. Otherwise the
        // last pass sets the exact target, free of rounding from the blend.
        if (elapsed >= SmoothScrollTime) {
            SetNormalizedPosition(target);
            co_return;
        }
        elapsed += world.GetTime().UnscaledDeltaTime();
        const float t = SmoothScrollTime > 0.0f ? std::min(1.0f, elapsed / SmoothScrollTime) : 1.0f;
        // Blends from the fixed start, so the speed is even: 0.05 s into a 0.2 s glide covers a
        // quarter of the way.
        SetNormalizedPosition(start + (target - start) * t);
        co_await runtime::NextFrame(world.GetTasks());
    }
}

}  // namespace riposte::customizer
