#pragma once

#include <array>
#include <cstddef>

#include <glm/vec2.hpp>

#include "platform/runtime/input/button_control.h"

namespace riposte::runtime {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// The pointer of a desktop or editor build. Scripted moves, scrolls and button changes are
// applied by the input update at the start of the next frame; reads are stable for the frame.
// Positions are screen pixels (origin lower left, y up).
class Mouse {
public:
    // Left, right and middle.
    static constexpr int BUTTON_COUNT = 3;

    // The pointer position during this frame.
    glm::vec2 Position() const { return m_Position; }
    // Movement since the previous frame's update; zero when the pointer did not move.
    glm::vec2 Delta() const { return m_Delta; }
    // Wheel movement gathered since the previous update, in notches (one click of the wheel
    // is 1); y > 0 rolls away from the user ("up"), x is a horizontal wheel. Zero otherwise.
    glm::vec2 ScrollDelta() const { return m_Scroll; }
    // A stray button value is an ArgumentOutOfRangeError.
    const ButtonControl& Button(MouseButton button) const;

    // Scripting: puts the pointer at `position` (pixels).
    void MoveTo(glm::vec2 position) { m_NextPosition = position; }
    // Scripting: rolls the wheel; several scrolls before an update add up.
    void Scroll(glm::vec2 notches) { m_NextScroll += notches; }
    // Scripting: see ButtonControl; a stray button is an ArgumentOutOfRangeError.
    void Press(MouseButton button);
    void Release(MouseButton button);

    // Applies what was scripted since the last update. Called by InputSystem each frame.
    void Update();

private:
    static std::size_t ButtonIndex(MouseButton button);

    glm::vec2 m_Position{0.0f};
    glm::vec2 m_Delta{0.0f};
    glm::vec2 m_Scroll{0.0f};
    glm::vec2 m_NextPosition{0.0f};
    glm::vec2 m_NextScroll{0.0f};
    std::array<ButtonControl, BUTTON_COUNT> m_Buttons{};
};

}  // namespace riposte::runtime
