#pragma once

#include <glm/glm.hpp>

namespace riposte::runtime {

// An axis-aligned box given by its centre and its extents (half its size on each axis).
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    // The box spanning `min` to `max`.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    // The lowest and highest corners, and the full size.
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }

    // Grows the box to hold `point`, or `other`.
    void Encapsulate(const glm::vec3& point) {
        *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    // Exact equality of centre and extents.
    bool operator==(const Bounds&) const = default;
};

}  // namespace riposte::runtime
