#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/math/color.h"

namespace riposte::runtime {

// Where optional editor drawing goes (OnDrawGizmos of components and settings): world-space
// shapes in a colour. Nothing in the simulation reads what is drawn; an editor or a test
// supplies the implementation.
class DebugDraw {
public:
    virtual ~DebugDraw() = default;

    // A segment from `from` to `to`.
    virtual void DrawLine(const glm::vec3& from, const glm::vec3& to, const Color& color) = 0;
    // A filled sphere (markers) and a wire sphere.
    virtual void DrawSphere(const glm::vec3& center, float radius, const Color& color) = 0;
    virtual void DrawWireSphere(const glm::vec3& center, float radius, const Color& color) = 0;
    // A wire capsule around the segment `start` to `end` (the centres of its end caps).
    virtual void DrawWireCapsule(const glm::vec3& start, const glm::vec3& end, float radius,
                                 const Color& color) = 0;
    // A wire box of full `size` turned by `rotation` about its centre.
    virtual void DrawWireBox(const glm::vec3& center, const glm::vec3& size,
                             const glm::quat& rotation, const Color& color) = 0;

protected:
    DebugDraw() = default;
    DebugDraw(const DebugDraw&) = default;
    DebugDraw& operator=(const DebugDraw&) = default;
};

}  // namespace riposte::runtime
