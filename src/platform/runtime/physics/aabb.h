#pragma once

#include <glm/glm.hpp>

namespace riposte::runtime {

// An axis-aligned box in world space, from its least to its greatest corner. Boxes that share
// only a face, an edge or a corner overlap (the tests are inclusive).
struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    // The box of a centre and half-extents.
    static Aabb FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
        return {center - extents, center + extents};
    }

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }

    // True when the two boxes share at least one point.
    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
    // True when `other` lies wholly inside this box (faces may touch).
    bool Contains(const Aabb& other) const {
        return min.x <= other.min.x && min.y <= other.min.y && min.z <= other.min.z &&
               other.max.x <= max.x && other.max.y <= max.y && other.max.z <= max.z;
    }
    // The smallest box holding both.
    Aabb Union(const Aabb& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    // This box grown by `margin` on every side.
    Aabb Expanded(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }
    // The area of the six faces; the cost measure of the bounding-volume tree.
    float SurfaceArea() const {
        const glm::vec3 size = max - min;
        return 2.0f * (size.x * size.y + size.y * size.z + size.z * size.x);
    }
};

}  // namespace riposte::runtime
