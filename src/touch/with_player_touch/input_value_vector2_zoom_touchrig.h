#pragma once

#include <glm/vec2.hpp>

#include "touch/touchrig_input_source.h"

namespace riposte::touch {

// "Zoom For Mobile (With Player)": a two-finger pinch as a zoom step. While the finger rule
// says the fingers pinch (see FingerRule::PinchFingers), a read returns (0, zoomSensitivity ×
// 0.1) when the fingers moved together this frame and (0, −zoomSensitivity × 0.1) when they
// moved apart, each only once the distance change times zoomSensitivity reaches 0.01; zero
// otherwise, and whenever no player is registered or there is no touchscreen. Never reads its
// action.
class InputValueVector2ZoomTouchrig final : public TouchrigInputSource {
public:
    static constexpr TouchSourceInfo INFO{
        "Zoom For Mobile (With Player)", "Zoom For Mobile (With Player)",
        "Touchrig/Camera/With Player (NEW)/Zoom Touch (NEW)/Zoom For Mobile (With Player)",
        "Zoom For Mobile (With Player) commonly used to zoom the camera."};
    // Scales both the pinch threshold and the step.
    static constexpr float DEFAULT_ZOOM_SENSITIVITY = 0.1f;

    InputValueVector2ZoomTouchrig() : TouchrigInputSource(INFO.m_ActionName) {}

    // The pinch step of this frame (see the class comment).
    glm::vec2 Read(runtime::World& world) override { return GetInputZoomValue(world); }

    // Not serialized; DEFAULT_ZOOM_SENSITIVITY from construction.
    float zoomSensitivity = DEFAULT_ZOOM_SENSITIVITY;

private:
    glm::vec2 GetInputZoomValue(runtime::World& world) const;
};

}  // namespace riposte::touch
