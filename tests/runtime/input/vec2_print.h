#pragma once
// Lets GoogleTest print GLM 2D vectors in failure messages.

#include <ostream>

#include <glm/vec2.hpp>

namespace glm {
inline void PrintTo(const vec2& value, std::ostream* out) {
    *out << "(" << value.x << ", " << value.y << ")";
}
}  // namespace glm
