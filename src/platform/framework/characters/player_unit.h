#pragma once

#include <glm/vec3.hpp>

namespace riposte::framework {

// The player-control part of a character: the movement input the player gives it this frame,
// set by the input handlers (on-screen stick, keys) and read by movement and scripting.
class PlayerUnit {
public:
    // World-space movement direction; the zero vector while the player does not steer.
    const glm::vec3& InputDirection() const { return m_InputDirection; }
    void SetInputDirection(const glm::vec3& direction) { m_InputDirection = direction; }

private:
    glm::vec3 m_InputDirection{0.0f};
};

}  // namespace riposte::framework
