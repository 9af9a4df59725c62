#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/runtime/scene/component.h"

namespace riposte::customizer {

// Small sphere colliders on the face, placed on the head bone, whose names hovering and
// dragging match ("collider_nose", "collider_eye_l", ...).
class HeadColliders : public runtime::Component {
public:
    // One face collider to create, or a mirrored pair.
    struct ColliderSetup {
        std::string label;
        // Local to the head.
        glm::vec3 position{0.0f};
        // Makes label + "_l" at position and label + "_r" at position with z negated.
        bool mirror = false;
    };

    static constexpr float COLLIDER_RADIUS = 0.03f;

    std::vector<ColliderSetup> colliders;

    // Creates one child object with a sphere collider per entry (two for a mirrored entry), in
    // order; contacts with the head's own collider, if any, are ignored.
    void createColliders();

private:
    void CreateCollider(const std::string& name, const glm::vec3& position);
};

}  // namespace riposte::customizer
