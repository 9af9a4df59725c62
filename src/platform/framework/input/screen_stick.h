#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/ui/event_handlers.h"

namespace riposte::framework {

// An on-screen stick: a press sets its centre, drags move it away from the centre, and the
// stick's value is that offset divided by MovementRange(), limited to length 1. Releasing
// returns the value to zero. Receives the pointer events of its own element, or has them
// forwarded by a handler that shapes them first; the value changes during the EventSystem's
// processing and reads the same for the rest of the frame.
class ScreenStick : public runtime::Component,
                    public runtime::IPointerDownHandler,
                    public runtime::IDragHandler,
                    public runtime::IPointerUpHandler {
public:
    // Pixels from the centre that give a full deflection.
    static constexpr float DEFAULT_MOVEMENT_RANGE = 50.0f;

    float MovementRange() const { return m_MovementRange; }
    // A range that is not positive and finite is an ArgumentError.
    void SetMovementRange(float pixels);

    // The deflection, each component in [-1, 1] and the length at most 1; zero while released.
    glm::vec2 Value() const { return m_Value; }
    // Whether a pointer holds the stick.
    bool IsPressed() const { return m_Pressed; }
    // Where the current (or last) press came down, in pixels.
    glm::vec2 Centre() const { return m_Centre; }

    // The press puts the centre under the pointer (value zero); a drag deflects the stick; the
    // release centres it.
    void OnPointerDown(runtime::PointerEventData& eventData) override;
    void OnDrag(runtime::PointerEventData& eventData) override;
    void OnPointerUp(runtime::PointerEventData& eventData) override;

private:
    float m_MovementRange = DEFAULT_MOVEMENT_RANGE;
    glm::vec2 m_Centre{0.0f};
    glm::vec2 m_Value{0.0f};
    bool m_Pressed = false;
};

}  // namespace riposte::framework
