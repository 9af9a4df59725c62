#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/runtime/math/ray.h"
#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

class World;

// A perspective view from its object's transform, looking along the transform's forward (+Z)
// with its up (+Y), over the World's whole screen. Nothing is rendered; the camera answers where
// screen points lie in the scene.
class Camera : public Component {
public:
    static constexpr float DEFAULT_FIELD_OF_VIEW = 60.0f;
    // The tag of the scene's main camera.
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // The vertical field of view in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    // A value outside (0, 180) degrees is an ArgumentError.
    void SetFieldOfView(float degrees);
    // The ray from the camera's position through a screen point (pixels, origin lower left).
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // The first active and enabled camera on an object tagged MAIN_CAMERA_TAG, depth first over
    // the root objects in creation order; nullptr when there is none. It walks the scene, so
    // callers keep the result (as a Ref) rather than asking every frame.
    static Camera* FindMain(World& world);

private:
    float m_FieldOfView = DEFAULT_FIELD_OF_VIEW;
};

}  // namespace riposte::runtime
