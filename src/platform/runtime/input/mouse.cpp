/*
 * Keeps scripted pointer and wheel input apart from the values read during a frame; Update copies
 * one to the other.
 */
#include "platform/runtime/input/mouse.h"

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

std::size_t Mouse::ButtonIndex(MouseButton button) {
    const auto index = static_cast<int>(button);
    if (index < 0 || index >= BUTTON_COUNT) ThrowOutOfRange("MouseButton", index);
    return static_cast<std::size_t>(index);
}

const ButtonControl& Mouse::Button(MouseButton button) const {
    return m_Buttons[ButtonIndex(button)];
}

void Mouse::Press(MouseButton button) { m_Buttons[ButtonIndex(button)].Press(); }

void Mouse::Release(MouseButton button) { m_Buttons[ButtonIndex(button)].Release(); }

void Mouse::Update() {
    // Taken before m_Position is overwritten: going from x = 10 to x = 14 gives 4.
    m_Delta = m_NextPosition - m_Position;
    m_Position = m_NextPosition;
    m_Scroll = m_NextScroll;
    // Cleared so that each scroll counts in one frame only.
    m_NextScroll = glm::vec2(0.0f);
    for (ButtonControl& button : m_Buttons)
        button.Update();
}

}  // namespace riposte::runtime
