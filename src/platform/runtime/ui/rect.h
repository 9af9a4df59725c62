#pragma once

#include <glm/vec2.hpp>

namespace riposte::runtime {

// An axis-aligned rectangle: its lower-left corner and its size (x right, y up).
struct Rect {
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Min() const { return position; }
    glm::vec2 Max() const { return position + size; }
    glm::vec2 Center() const { return position + size * 0.5f; }
    // Half-open: the lower and left edges are inside, the upper and right ones outside, so a
    // point on the border of two adjacent rectangles is in exactly one of them.
    bool Contains(glm::vec2 point) const {
        const glm::vec2 max = Max();
        return point.x >= position.x && point.x < max.x && point.y >= position.y && point.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace riposte::runtime
