#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/tasks/task.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/ui/scroll_rect.h"

namespace riposte::customizer {

// A scroll view whose wheel scrolls and scroll targets glide to the new position over
// SmoothScrollTime seconds of unscaled time (so a paused game still scrolls). One animation
// runs at a time; a new scroll replaces it, and it stops when the view is destroyed.
class SmoothScroll : public runtime::ScrollRect {
public:
    static constexpr float DEFAULT_SMOOTH_SCROLL_TIME = 0.2f;

    bool SmoothScrolling = true;
    float SmoothScrollTime = DEFAULT_SMOOTH_SCROLL_TIME;

    // While active: the wheel scroll of the scroll view, animated when smooth.
    void OnScroll(runtime::PointerEventData& eventData) override;
    // Scrolls to a normalized position (as far as the view accepts it), animated when smooth.
    void SetScrollTarget(glm::vec2 targetPosition);
    // Scrolls to the top left: SetScrollTarget(0, 1).
    void resetScroll();
    // Scrolls so that `targetContent`, which must be under the content, is centred as far as
    // the content allows; otherwise logs "Target content is not a child of the scroll rect
    // content." and does nothing.
    void ScrollToContent(runtime::RectTransform* targetContent);
    // Whether an animation is running.
    bool IsAnimating() const { return !m_Animation.IsDone(); }

private:
    // Starts animating from the current position to `target`, replacing the running one.
    void AnimateTo(glm::vec2 target);
    runtime::Task<> Animate(glm::vec2 target);

    runtime::Task<> m_Animation;
};

}  // namespace riposte::customizer
