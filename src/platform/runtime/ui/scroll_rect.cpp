/*
 * Scrolls by measuring the content against the viewport and shifting the content's transform to a
 * requested normalized position. Nothing about the layout is cached: GetAxisBounds measures again
 * for each read and each move. Wheel and drag input become displacements in MoveContent, which,
 * like the public setters, ends in SetNormalizedOnAxis, the one place that clamps and writes the
 * transform. Change reporting is separate: LateUpdate compares the measured position with
 * m_ReportedPosition, so movement made by other code is noticed too.
 */
#include "platform/runtime/ui/scroll_rect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {

void ScrollRect::SetContent(RectTransform* content) {
    m_Content = content;
    // Takes the new layout as the baseline, so LateUpdate does not report the swap itself as a
    // scroll.
    m_ReportedPosition = NormalizedPosition();
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    m_Viewport = viewport;
    m_ReportedPosition = NormalizedPosition();
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = m_Viewport.Get()) return viewport;
    return GetSceneObject().GetComponent<RectTransform>();
}

void ScrollRect::SetMovementType(MovementType type) {
    if (type != MovementType::Unrestricted && type != MovementType::Clamped) {
        ThrowOutOfRange("ScrollRect::MovementType", static_cast<long long>(type));
    }
    m_MovementType = type;
}

bool ScrollRect::GetAxisBounds(int axis, AxisBounds& bounds) const {
    const RectTransform* content = m_Content.Get();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) return false;
    std::array<glm::vec3, 4> corners;
    content->GetWorldCorners(corners);
    const Transform& view = viewport->GetTransform();
    // Corners are compared in the viewport's space, and all four are tried because a rotated
    // content can have its minimum at any of them.
    float contentMin = view.InverseTransformPoint(corners[0])[axis];
    float contentMax = contentMin;
    for (const glm::vec3& corner : corners) {
        const float along = view.InverseTransformPoint(corner)[axis];
        contentMin = std::min(contentMin, along);
        contentMax = std::max(contentMax, along);
    }
    const Rect viewRect = viewport->GetRect();
    bounds.viewMin = viewRect.position[axis];
    bounds.contentMin = contentMin;
    bounds.overflow = (contentMax - contentMin) - viewRect.size[axis];
    return true;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    AxisBounds bounds;
    if (!GetAxisBounds(axis, bounds) || bounds.overflow <= 0.0f) return 0.0f;
    // With viewMin -50, contentMin -90 and overflow 200 this gives 40 / 200 = 0.2. The overflow
    // test above also keeps the division from meeting zero.
    return (bounds.viewMin - bounds.contentMin) / bounds.overflow;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float position) {
    AxisBounds bounds;
    if (!GetAxisBounds(axis, bounds) || bounds.overflow <= 0.0f || std::isnan(position)) return;
    if (m_MovementType == MovementType::Clamped) position = Clamp01(position);
    // Solves NormalizedOnAxis for contentMin: viewMin 0, overflow 200 and position 0.25 want it at
    // -50, so from -20 the offset is -30.
    const float offset = bounds.viewMin - position * bounds.overflow - bounds.contentMin;
    if (offset == 0.0f) return;
    glm::vec3 local(0.0f);
    local[axis] = offset;
    Transform& content = m_Content->GetTransform();
    // The offset is in viewport units, and TransformVector applies the viewport's rotation and
    // scale before it is added. Both pointers are non-null here because GetAxisBounds succeeded.
    content.SetPosition(content.Position() + Viewport()->GetTransform().TransformVector(local));
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedOnAxis(0, position);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedOnAxis(1, position); }

void ScrollRect::MoveContent(glm::vec2 from, glm::vec2 displacement, glm::bvec2 axes) {
    for (int axis = 0; axis < 2; ++axis) {
        AxisBounds bounds;
        if (!axes[axis] || !GetAxisBounds(axis, bounds) || bounds.overflow <= 0.0f) continue;
        // Moving the content forward along an axis lowers its position: from 0.5, a displacement
        // of 20 over an overflow of 200 gives 0.4.
        SetNormalizedOnAxis(axis, from[axis] - displacement[axis] / bounds.overflow);
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    const glm::vec2 wheel = eventData.scrollDelta;
    // Rolling up reveals what is above (the content moves down), tilting right what is to the
    // right. On a one-way view, rolling down or tilting right both scroll forwards.
    glm::vec2 displacement = -wheel;
    // The vertical wheel wins a tie. Its sign is flipped so that rolling down, like tilting right,
    // is positive.
    const float forward = std::abs(wheel.x) > std::abs(wheel.y) ? wheel.x : -wheel.y;
    if (m_Vertical && !m_Horizontal) {
        displacement = {0.0f, forward};
    } else if (m_Horizontal && !m_Vertical) {
        displacement = {-forward, 0.0f};
    }
    // An axis with no displacement is masked out. Setting it anyway would, under Clamped, pull
    // content lying outside [0, 1] back into range.
    const glm::bvec2 axes(m_Horizontal && displacement.x != 0.0f,
                          m_Vertical && displacement.y != 0.0f);
    MoveContent(NormalizedPosition(), displacement * m_ScrollSensitivity, axes);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* viewport = Viewport();
    if (eventData.button != MouseButton::Left || !IsActiveAndEnabled() || viewport == nullptr) {
        return;
    }
    if (!viewport->ScreenPointToLocalPoint(eventData.position, m_DragStartPointer)) return;
    // Recorded only once the pointer has been converted, so a refused start leaves m_Dragging as
    // it was.
    m_DragStartPosition = NormalizedPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* viewport = Viewport();
    glm::vec2 pointer;
    if (!m_Dragging || eventData.button != MouseButton::Left || viewport == nullptr ||
        !viewport->ScreenPointToLocalPoint(eventData.position, pointer)) {
        return;
    }
    // The displacement is the total since the drag began, applied to the starting position. Steps
    // therefore do not accumulate rounding, and content held at a clamped edge moves again only
    // when the pointer returns to where it left that edge.
    MoveContent(m_DragStartPosition, pointer - m_DragStartPointer,
                glm::bvec2(m_Horizontal, m_Vertical));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == MouseButton::Left) m_Dragging = false;
}

// Movement made while disabled becomes the baseline and is not reported.
void ScrollRect::OnEnable() { m_ReportedPosition = NormalizedPosition(); }

void ScrollRect::LateUpdate() {
    const glm::vec2 position = NormalizedPosition();
    if (position == m_ReportedPosition) return;
    // Stored before invoking, so a baseline set by a listener through SetContent is not
    // overwritten. A listener that moves the content causes another report in the next LateUpdate.
    m_ReportedPosition = position;
    onValueChanged.Invoke(position);
}

}  // namespace riposte::runtime
