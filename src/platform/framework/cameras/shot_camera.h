#pragma once

#include "platform/framework/cameras/camera_shot.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::framework {

// A camera that shows one CameraShot at a time. In its late update it runs the shot's update
// and then puts its own transform at the shot's Position and Rotation. Its clock (game or
// unscaled time) times every shot and system it shows.
class ShotCamera : public runtime::Component {
public:
    // Which of the World's clocks the camera runs on; game time by default.
    runtime::TimeMode GetTimeMode() const { return m_TimeMode; }
    void SetTimeMode(runtime::TimeMode mode) { m_TimeMode = mode; }
    // This frame's delta of the camera's clock. A stray time mode is an ArgumentOutOfRangeError.
    float DeltaTime() const;

    // The shot shown, or nullptr (also once it is destroyed).
    CameraShot* Shot() const { return m_Shot.Get(); }
    // Disables the current shot, then enables `shot` (nullptr shows none). Switching to the
    // current shot changes nothing.
    void SetShot(CameraShot* shot);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    runtime::TimeMode m_TimeMode = runtime::TimeMode::Game;
    runtime::Ref<CameraShot> m_Shot;
};

}  // namespace riposte::framework
