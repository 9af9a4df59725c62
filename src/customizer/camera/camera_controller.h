#pragma once

#include <glm/vec3.hpp>

#include "platform/runtime/rendering/camera.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

// The customization scene's orbiting preview camera: the controller's object is the root that
// turns (right-button drags), the camera under it moves in and out with the zoom (scroll wheel)
// and sideways with panning (middle-button drags), F resets the view, and the camera's height
// follows the head-level marker. Pointer input over the interface is ignored.
//
// Lifecycle: the first controller to wake is the instance (cleared when it is destroyed); a
// later one destroys its own scene object. Start takes the camera and the default rotation;
// Update reads input and moves the camera while the camera's object is active; LateUpdate
// measures the head level.
class CameraController : public runtime::Component {
public:
    // The controller of `world`'s scene, or nullptr (one per World).
    static CameraController* instance(runtime::World& world);
    // The tag of the head-height marker looked up when headLevelObject is unusable.
    static constexpr const char* HEAD_LEVEL_TAG = "HeadLevel";

    // Camera distance (local z) at zoom 0 and zoom 1.
    float ZoomMin = -0.6f;
    float ZoomMax = -3.1f;
    // Zoom, 0 (near) to 1 (far).
    float zoomTarget = 0.5f;
    // Rotation smoothing rate; 0 turns at once.
    float rotateSpeed = 5.0f;
    // Camera x and y offset at zoom 0 and zoom 1.
    glm::vec3 cameraOffsetMin{-0.15f, 0.5f, 0.0f};
    glm::vec3 cameraOffsetMax{-0.3f, -0.1f, 0.0f};
    // Position smoothing rate.
    float panSpeed = 3.0f;
    // Head height at which no adjustment is made.
    float defaultHeadLevel = 1.8f;
    // Marker of the head height; may be none.
    runtime::Ref<runtime::SceneObject> headLevelObject;

    // Turns back to the starting rotation and drops the panning; the zoom stays.
    void resetCamera();
    // The camera's target local position and the head adjustment, as of the latest frame.
    const glm::vec3& CameraOffset() const { return cameraOffset; }
    float HeadAdjust() const { return headAdjust; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ReadInput();
    runtime::SceneObject* FindHeadLevel() const;

    runtime::Ref<runtime::Camera> _camera;
    glm::vec3 mouseOldPos{0.0f};
    glm::vec3 mouseDelta{0.0f};
    glm::vec3 cameraRotationTarget{10.0f, -5.0f, 0.0f};
    glm::vec3 cameraRotationDefault{0.0f};
    bool dragging = false;
    bool panning = false;
    glm::vec3 cameraOffset{0.0f};
    glm::vec3 panOffset{0.0f};
    float headAdjust = 0.0f;
};

}  // namespace riposte::customizer
