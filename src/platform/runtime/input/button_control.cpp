#include "platform/runtime/input/button_control.h"

namespace riposte::runtime {

void ButtonControl::Press() {
    if (m_Down) return;
    m_Down = true;
    ++m_PendingEdges;
}

void ButtonControl::Release() {
    if (!m_Down) return;
    m_Down = false;
    ++m_PendingEdges;
}

// Edges alternate, so each one applied simply flips the frame state.
void ButtonControl::Update() {
    m_PressedThisFrame = false;
    m_ReleasedThisFrame = false;
    if (m_PendingEdges == 0) return;
    --m_PendingEdges;
    m_Pressed = !m_Pressed;
    (m_Pressed ? m_PressedThisFrame : m_ReleasedThisFrame) = true;
}

}  // namespace riposte::runtime
