/*
 * Switches a camera between shots and copies the shown shot's pose to the camera's transform.
 * Ordinary switches and destruction both go through SetShot, which pairs each shot's enable with a
 * disable.
 */
#include "platform/framework/cameras/shot_camera.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/transform.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {

float ShotCamera::DeltaTime() const {
    const runtime::Time& time = GetWorld().GetTime();
    switch (m_TimeMode) {
        case runtime::TimeMode::Game:
            return time.DeltaTime();
        case runtime::TimeMode::Unscaled:
            return time.UnscaledDeltaTime();
    }
    throw runtime::ArgumentOutOfRangeError("ShotCamera: unknown time mode");
}

void ShotCamera::SetShot(CameraShot* shot) {
    CameraShot* current = Shot();
    if (current == shot) return;
    // The old shot is disabled while Shot() still returns it, and the new one is stored before it
    // is enabled, so hooks see the matching shot.
    if (current != nullptr) current->DisableShot(*this);
    m_Shot = shot;
    if (shot != nullptr) shot->EnableShot(*this);
}

void ShotCamera::LateUpdate() {
    CameraShot* shot = Shot();
    if (shot == nullptr) return;
    shot->UpdateShot();
    GetTransform().SetPositionAndRotation(shot->Position(), shot->Rotation());
}

// The shot holds a plain pointer to this camera, which would dangle if it were not cleared here.
void ShotCamera::OnDestroy() { SetShot(nullptr); }

}  // namespace riposte::framework
