/*
 * Turns mouse and keyboard input into target values, then eases the camera towards them every
 * frame. ReadInput changes only the zoom, pan and rotation targets; Update combines them into a
 * local position for the camera and a rotation for the root. LateUpdate measures the head marker
 * after that, so a change in head height reaches the camera in the next frame's Update. While the
 * camera is missing or inactive, Update returns before reading input, so the targets stay as they
 * were.
 */
#include "customizer/camera/camera_controller.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/world/scene_instance.h"

namespace riposte::customizer {

namespace {

// Zoom factors per wheel notch: out (wheel down) and in (wheel up).
constexpr float ZOOM_OUT_FACTOR = 1.2f;
// One notch in does not exactly undo one notch out: 0.5 grows to 0.6 and comes back to 0.48.
constexpr float ZOOM_IN_FACTOR = 0.8f;
// Zooming out never starts below this zoom, so a zoom of 0 can grow again.
constexpr float ZOOM_OUT_MIN = 0.05f;
// The share of the panning dropped by every scroll.
constexpr float PAN_RETURN_ON_SCROLL = 0.1f;
// Pointer pixels per degree of rotation, and per unit of panning.
constexpr float ROTATE_PIXELS_PER_DEGREE = 5.0f;
constexpr float PAN_PIXELS_PER_UNIT = 500.0f;

}  // namespace

CameraController* CameraController::instance(runtime::World& world) {
    return runtime::SceneInstance<CameraController>::Of(world);
}

void CameraController::Awake() { runtime::SceneInstance<CameraController>::Claim(*this); }

void CameraController::OnDestroy() { runtime::SceneInstance<CameraController>::Release(*this); }

void CameraController::Start() {
    _camera = GetSceneObject().GetComponentInChildren<runtime::Camera>(true);
    // The rotation the root has in the scene becomes the default, replacing the initial values of
    // both rotation members.
    cameraRotationDefault = runtime::QuaternionToEuler(GetTransform().LocalRotation());
    cameraRotationTarget = cameraRotationDefault;
}

void CameraController::ReadInput() {
    runtime::World& world = GetWorld();
    const runtime::Mouse& mouse = world.GetInput().GetMouse();
    const glm::vec3 pointer(mouse.Position(), 0.0f);
    // Only the start of a drag and the scroll wheel are blocked by the interface. The held-button
    // checks stand outside this block, so a drag begun on the scene goes on across the interface
    // and still ends on release.
    if (!world.GetEventSystem().IsPointerOverGameObject()) {
        const float scroll = mouse.ScrollDelta().y;
        if (scroll < 0.0f)
            zoomTarget = std::clamp(zoomTarget * ZOOM_OUT_FACTOR, ZOOM_OUT_MIN, 1.0f);
        // Only the sign of the scroll counts, so a large scroll within one frame is still a single
        // step.
        if (scroll > 0.0f) zoomTarget = std::clamp(zoomTarget * ZOOM_IN_FACTOR, 0.0f, 1.0f);
        if (scroll != 0.0f) panOffset += (glm::vec3(0.0f) - panOffset) * PAN_RETURN_ON_SCROLL;
        if (mouse.Button(runtime::MouseButton::Right).WasPressedThisFrame()) {
            // Starting from the current pointer makes the first movement zero and prevents a jump
            // from the position of an earlier drag.
            mouseOldPos = pointer;
            dragging = true;
        }
        if (mouse.Button(runtime::MouseButton::Middle).WasPressedThisFrame()) {
            mouseOldPos = pointer;
            panning = true;
        }
    }
    if (!mouse.Button(runtime::MouseButton::Right).IsPressed()) {
        dragging = false;
    } else if (dragging) {
        // Old minus new: moving the pointer 50 pixels to the right gives x = -50 and turns the
        // target by +10 degrees about y. The target angles are not limited here.
        mouseDelta = mouseOldPos - pointer;
        cameraRotationTarget.x += mouseDelta.y / ROTATE_PIXELS_PER_DEGREE;
        cameraRotationTarget.y -= mouseDelta.x / ROTATE_PIXELS_PER_DEGREE;
        mouseOldPos = pointer;
    }
    if (!mouse.Button(runtime::MouseButton::Middle).IsPressed()) {
        panning = false;
    } else if (panning) {
        // New minus old, so 50 pixels shift the pan by 0.1 units. Both drags share mouseOldPos,
        // and the rotation above has already updated it, so while both buttons drag, the panning
        // sees no movement.
        panOffset += (pointer - mouseOldPos) / PAN_PIXELS_PER_UNIT;
        mouseOldPos = pointer;
    }
    if (world.GetInput().GetKeyboard().GetKey(runtime::Key::F).WasPressedThisFrame()) {
        resetCamera();
    }
}

void CameraController::Update() {
    if (!_camera || !_camera->GetSceneObject().ActiveInHierarchy()) return;
    ReadInput();
    const float t = std::clamp(zoomTarget, 0.0f, 1.0f);
    // At zoom 0.5 with the default settings and no panning, x is -0.225, y is 0.2 before the head
    // adjustment, and z is -1.85.
    const glm::vec3 offset = panOffset + cameraOffsetMin + (cameraOffsetMax - cameraOffsetMin) * t;
    cameraOffset.x = offset.x;
    cameraOffset.y = offset.y - headAdjust;
    cameraOffset.z = ZoomMin + (ZoomMax - ZoomMin) * t;

    const float dt = GetWorld().GetTime().DeltaTime();
    runtime::Transform& camera = _camera->GetTransform();
    // Clamping the share makes a long frame land on the target instead of overshooting it. At a
    // speed of 3, a 0.02 s frame covers 6% of the remaining distance.
    const float follow = std::clamp(dt * panSpeed, 0.0f, 1.0f);
    camera.SetLocalPosition(camera.LocalPosition() +
                            (cameraOffset - camera.LocalPosition()) * follow);

    runtime::Transform& root = GetTransform();
    const glm::quat target = runtime::EulerToQuaternion(cameraRotationTarget);
    // A speed of 0 needs its own case, since an interpolation share of 0 would leave the root
    // where it is.
    root.SetLocalRotation(rotateSpeed == 0.0f
                              ? target
                              : runtime::Slerp(root.LocalRotation(), target, dt * rotateSpeed));
}

// Walks the scene depth first with an explicit stack. Roots and children are pushed in reverse so
// that they are popped in scene order, and the first active match wins. An inactive object is
// skipped together with everything below it.
runtime::SceneObject* CameraController::FindHeadLevel() const {
    std::vector<runtime::SceneObject*> roots;
    GetWorld().GetRootObjects(roots);
    std::vector<runtime::SceneObject*> pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        runtime::SceneObject* object = pending.back();
        pending.pop_back();
        if (!object->ActiveInHierarchy()) continue;
        if (object->CompareTag(HEAD_LEVEL_TAG)) return object;
        const auto& children = object->GetTransform().Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(&(*child)->GetSceneObject());
    }
    return nullptr;
}

void CameraController::LateUpdate() {
    // The whole scene is searched again every frame for as long as no usable marker exists; a
    // valid one is kept without searching.
    if (!headLevelObject || !headLevelObject->ActiveInHierarchy()) {
        headLevelObject = FindHeadLevel();
    }
    if (!headLevelObject) {
        headAdjust = 0.0f;
        return;
    }
    const runtime::Transform* parent = GetTransform().GetParent();
    const float base = parent != nullptr ? parent->Position().y : 0.0f;
    // A marker 1.6 above the parent gives 1.8 - 1.6 = 0.2, which Update subtracts to lower the
    // camera. Measuring from the parent keeps the result unchanged when the whole rig is raised.
    headAdjust = defaultHeadLevel - (headLevelObject->GetTransform().Position().y - base);
}

// Only targets change here, so Update eases the view back over the following frames unless
// rotateSpeed is 0, when the rotation returns at once.
void CameraController::resetCamera() {
    cameraRotationTarget = cameraRotationDefault;
    panOffset = glm::vec3(0.0f);
}

}  // namespace riposte::customizer
