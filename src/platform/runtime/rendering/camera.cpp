/*
 * Answers two questions about cameras: which ray through the scene lies under a screen point, and
 * which camera is the main one. The ray combines the stored field of view, the world's current
 * screen size and the object's transform, all read afresh on each call. The main camera is found
 * by walking the scene from its roots and stopping at the first match.
 */
#include "platform/runtime/rendering/camera.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {

void Camera::SetFieldOfView(float degrees) {
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        throw ArgumentError("Camera::SetFieldOfView: the field of view must lie in (0, 180)");
    }
    m_FieldOfView = degrees;
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec2 size = GetWorld().GetScreen().Size();
    const float halfHeight = std::tan(glm::radians(m_FieldOfView) * 0.5f);
    const float aspect = size.y > 0.0f ? size.x / size.y : 1.0f;
    // A screen without area gives the ray through the centre of the view instead of dividing by
    // zero.
    const glm::vec2 ndc = size.x > 0.0f && size.y > 0.0f
                              ? screenPoint / size * 2.0f - glm::vec2(1.0f)
                              : glm::vec2(0.0f);
    // The point on the plane one unit ahead: at 60 degrees on a 1920 by 1080 screen, the top right
    // corner gives about (1.03, 0.58, 1).
    const glm::vec3 local(ndc.x * halfHeight * aspect, ndc.y * halfHeight, 1.0f);
    const Transform& transform = GetTransform();
    return Ray{transform.Position(), glm::normalize(transform.TransformDirection(local))};
}

Camera* Camera::FindMain(World& world) {
    std::vector<SceneObject*> roots;
    world.GetRootObjects(roots);
    std::vector<Camera*> cameras;
    for (SceneObject* root : roots) {
        cameras.clear();
        root->GetComponentsInChildren(cameras);
        for (Camera* camera : cameras) {
            if (camera->IsActiveAndEnabled() &&
                camera->GetSceneObject().CompareTag(MAIN_CAMERA_TAG)) {
                return camera;
            }
        }
    }
    return nullptr;
}

}  // namespace riposte::runtime
