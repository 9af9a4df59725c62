/*
 * Eases the shown zoom level towards the requested one, carrying the velocity from one update to
 * the next.
 */
#include "platform/framework/cameras/zoom_system.h"

#include "platform/framework/cameras/camera_shot.h"
#include "platform/framework/cameras/shot_camera.h"
#include "platform/runtime/math/smoothing.h"

namespace riposte::framework {

void ZoomSystem::OnEnable(CameraShot& /*shot*/, ShotCamera& /*camera*/) {
    m_SmoothLevel = m_Level;
    // Speed left from an earlier showing would otherwise carry into the first step.
    m_Velocity = 0.0f;
}

void ZoomSystem::OnUpdate(CameraShot& shot) {
    const ShotCamera* camera = shot.Camera();
    if (camera == nullptr) return;
    // The default 100 milliseconds become 0.1 seconds here.
    m_SmoothLevel = runtime::SmoothDamp(m_SmoothLevel, m_Level, m_Velocity,
                                        m_SmoothTime / MILLISECONDS, camera->DeltaTime());
}

}  // namespace riposte::framework
