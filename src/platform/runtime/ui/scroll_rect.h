#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/event_handlers.h"
#include "platform/runtime/ui/rect_transform.h"

namespace riposte::runtime {

// A scroll view: a content rectangle moved behind a viewport rectangle (its own rectangle when
// no viewport is set), by the mouse wheel, by dragging, or by setting the normalized position.
//
// The normalized position, per axis, is how far the content is scrolled: 0 shows its left or
// bottom edge, 1 its right or top edge, measured between the viewport's and the content's
// bounds in the viewport's space: (viewport min − content min) / (content size − viewport size).
// An axis whose content is not larger than the viewport reads 0 and does not scroll. Clamped
// movement keeps positions within [0, 1]; Unrestricted lets them go beyond. Setting a position
// moves the content; it works whatever the horizontal and vertical flags, which only gate
// scrolling and dragging.
//
// Scroll: each wheel notch moves the content scrollSensitivity viewport units: rolling up
// (y > 0) reveals what is above, tilting right (x > 0) what is to the right. A view that scrolls
// on one axis only takes the larger wheel axis for it, rolling down and tilting right both
// scrolling forwards (down or right). Drag (left button): the content follows the pointer from
// where the drag began. There is no inertia. onValueChanged reports the normalized position in
// LateUpdate of each frame in which it changed (once, however many moves the frame made);
// setting the content or viewport is not a change.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Clamped = 1 };

    // Viewport units per wheel notch.
    static constexpr float DEFAULT_SCROLL_SENSITIVITY = 20.0f;

    // Invoked in LateUpdate with the normalized position when it changed during the frame.
    Event<glm::vec2> onValueChanged;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content);
    // The viewport rectangle: the one set, or the scroll view's own.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool vertical) { m_Vertical = vertical; }
    MovementType GetMovementType() const { return m_MovementType; }
    // A stray type is an ArgumentOutOfRangeError.
    void SetMovementType(MovementType type);
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = sensitivity; }

    // (horizontal, vertical); zero without content or viewport.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);

    // Virtual, so that a kind of scroll view can replace how the wheel scrolls it.
    void OnScroll(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // Viewport and content bounds along one axis, in the viewport's space.
    struct AxisBounds {
        float viewMin = 0.0f;
        float contentMin = 0.0f;
        // Content size minus viewport size: how far the content can scroll.
        float overflow = 0.0f;
    };
    bool GetAxisBounds(int axis, AxisBounds& bounds) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float position);
    // Moves the content on `axes` by `displacement` viewport units from normalized position
    // `from`.
    void MoveContent(glm::vec2 from, glm::vec2 displacement, glm::bvec2 axes);

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Clamped;
    float m_ScrollSensitivity = DEFAULT_SCROLL_SENSITIVITY;
    bool m_Dragging = false;
    glm::vec2 m_DragStartPointer{0.0f};
    glm::vec2 m_DragStartPosition{0.0f};
    glm::vec2 m_ReportedPosition{0.0f};
};

}  // namespace riposte::runtime
