/*
 * Applies one pinch step to a camera shot's zoom level and reports the resulting level. Run sets
 * the smoothing, checks for a player, lets Zoom change the level and then writes the level out,
 * all before it returns. FingerRule decides which fingers count and how big the step is, and the
 * limits are applied here.
 */
#include "touch/with_player_touch/touchrig_zoom_instruction.h"

#include <algorithm>
#include <optional>

#include "platform/framework/input/player_registry.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/world/world.h"
#include "touch/finger_rule.h"

namespace riposte::touch {

TouchrigZoomInstruction::TouchrigZoomInstruction()
    : m_ShotSmoothTime(framework::GetNumberConstant::Create(DEFAULT_SHOT_SMOOTH_TIME)),
      m_zoomSpeed(framework::GetNumberConstant::Create(DEFAULT_ZOOM_SPEED)),
      m_minZoom(framework::GetNumberConstant::Create(DEFAULT_MIN_ZOOM)),
      m_maxZoom(framework::GetNumberConstant::Create(DEFAULT_MAX_ZOOM)) {}

runtime::Task<> TouchrigZoomInstruction::Run(framework::ScriptArgs args) const {
    framework::ZoomSystem* zoom = GetZoomSystem();
    if (zoom == nullptr) return runtime::Task<>::Completed();
    // Set before the player check, so the smoothing applies even on runs that go no further.
    zoom->SetSmoothTime(static_cast<float>(m_ShotSmoothTime.Get(args)));
    if (framework::PlayerRegistry::Get(Shot()->GetWorld()).Player() == nullptr) {
        return runtime::Task<>::Completed();
    }
    Zoom(*zoom, args);
    // Read after Zoom so that it carries the new level; Zoom's early returns still lead here with
    // the old one.
    m_Distance.Set(zoom->Level(), args);
    return runtime::Task<>::Completed();
}

void TouchrigZoomInstruction::Zoom(framework::ZoomSystem& zoom,
                                   const framework::ScriptArgs& args) const {
    runtime::World& world = Shot()->GetWorld();
    const runtime::Touchscreen* touchscreen = world.GetInput().CurrentTouchscreen();
    if (touchscreen == nullptr) return;
    const bool steering =
        FingerRule::IsSteering(framework::PlayerRegistry::Get(world).PlayerCharacter());
    const std::optional<PinchPair> pinch =
        FingerRule::PinchFingers(touchscreen->FrameTouchCount(), steering);
    if (!pinch) return;
    const double speed = m_zoomSpeed.Get(args);
    const double minZoom = m_minZoom.Get(args);
    const double maxZoom = m_maxZoom.Get(args);
    // The pair indexes this frame's touches directly, matching the FrameTouchCount given to
    // PinchFingers, so no slot lookup is needed.
    const runtime::TouchState& first = touchscreen->FrameTouch(pinch->m_First);
    const runtime::TouchState& second = touchscreen->FrameTouch(pinch->m_Second);
    const double change = FingerRule::PinchChange(first.Position(), first.Delta(),
                                                  second.Position(), second.Delta(), speed);
    const double step = FingerRule::PinchStep(change, speed);
    // Leaving here also skips the limits, so a level already outside them stays put until a real
    // step occurs.
    if (step == 0.0) return;
    // With the defaults, 0.95 + 0.1 is cut to 1.0 and 0.15 - 0.1 is raised to 0.1. With limits
    // crossed, say minimum 0.8 and maximum 0.5, the result is 0.8; std::clamp would be undefined
    // there.
    const double level = std::max(std::min(zoom.Level() + step, maxZoom), minZoom);
    zoom.SetLevel(static_cast<float>(level));
}

std::string TouchrigZoomInstruction::GetTitle() const {
    // No space is added between the shot's text and "[Zoom]".
    return "Change " + ShotText() + "[Zoom] Distance";
}

void TouchrigZoomInstruction::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_ShotSmoothTime", m_ShotSmoothTime);
    visitor.Visit("m_zoomSpeed", m_zoomSpeed);
    visitor.Visit("m_Distance", m_Distance);
    visitor.Visit("m_minZoom", m_minZoom);
    visitor.Visit("m_maxZoom", m_maxZoom);
}

}  // namespace riposte::touch
