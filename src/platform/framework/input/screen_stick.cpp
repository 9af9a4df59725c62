/*
 * Turns a press, its drags and its release into a stick value measured from where the press
 * landed.
 */
#include "platform/framework/input/screen_stick.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/runtime/core/errors.h"

namespace riposte::framework {

void ScreenStick::SetMovementRange(float pixels) {
    // Written as a negated comparison so NaN is rejected too; OnDrag divides by this range.
    if (!(pixels > 0.0f) || !std::isfinite(pixels)) {
        throw runtime::ArgumentError("ScreenStick: the movement range must be positive");
    }
    m_MovementRange = pixels;
}

void ScreenStick::OnPointerDown(runtime::PointerEventData& eventData) {
    m_Pressed = true;
    m_Centre = eventData.position;
    m_Value = glm::vec2(0.0f);
}

void ScreenStick::OnDrag(runtime::PointerEventData& eventData) {
    if (!m_Pressed) return;
    const glm::vec2 deflection = (eventData.position - m_Centre) / m_MovementRange;
    const float length = glm::length(deflection);
    // Over-long drags keep their direction: at range 50, (60, 80) becomes (1.2, 1.6), length 2,
    // then (0.6, 0.8).
    m_Value = length > 1.0f ? deflection / length : deflection;
}

void ScreenStick::OnPointerUp(runtime::PointerEventData& /*eventData*/) {
    m_Pressed = false;
    m_Value = glm::vec2(0.0f);
}

}  // namespace riposte::framework
