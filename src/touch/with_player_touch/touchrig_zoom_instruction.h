#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/framework/cameras/zoom_shot_instruction.h"
#include "platform/framework/values/value_getter.h"
#include "platform/framework/values/value_setter.h"

namespace riposte::touch {

// Designer-facing text of one field.
struct FieldText {
    std::string_view m_Field;
    std::string_view m_Label;
    std::string_view m_Help;
};

// "Change Zoom Distance": one pinch step of the chosen shot's zoom level per run. Each run sets
// the shot's zoom smoothing time; then, while the finger rule says the fingers pinch (two
// touches on the screen with the stick idle, or three while steering), a pinch together by
// m_zoomSpeed-scaled distance change of at least 0.01 raises the level by m_zoomSpeed × 0.1,
// and a pinch apart lowers it as much, the result limited to m_maxZoom and then to m_minZoom
// (the minimum wins). The level, changed or not, is then written through m_Distance. Finishes
// at once; nothing happens without a zoom system, and only the smoothing time is set without
// a registered player.
class TouchrigZoomInstruction final : public framework::ZoomShotInstruction {
public:
    static constexpr std::string_view TITLE = "Change Zoom Distance";
    static constexpr std::string_view CATEGORY = "Touchrig/Change Zoom Distance";
    static constexpr std::string_view DESCRIPTION = "Changes the zoom DIstance";
    static constexpr std::array<FieldText, 3> FIELD_TEXTS{{
        {"m_zoomSpeed", "Zoom Speed", "This control the sensitivity of the zoom."},
        {"m_minZoom", "Min Zoom", "This control the minimum value of the zoom."},
        {"m_maxZoom", "Max Zoom", "This control the maximum value of the zoom."},
    }};
    static constexpr double DEFAULT_SHOT_SMOOTH_TIME = 50.0;
    static constexpr double DEFAULT_ZOOM_SPEED = 1.0;
    static constexpr double DEFAULT_MIN_ZOOM = 0.1;
    static constexpr double DEFAULT_MAX_ZOOM = 1.0;

    TouchrigZoomInstruction();

    // One zoom step as the class comment says; the returned task is already complete.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Change {shot}[Zoom] Distance".
    std::string GetTitle() const override;
    // The five fields in order (the shot choice is a scene reference, not serialized).
    void Fields(runtime::FieldVisitor& visitor) override;

    // The zoom system's smoothing time (see ZoomSystem).
    framework::ValueGetter<double> m_ShotSmoothTime;
    framework::ValueGetter<double> m_zoomSpeed;
    // Receives the zoom level after each run; none chosen by default.
    framework::ValueSetter<double> m_Distance;
    // Limits of the level, as fractions (0.1 is 10 %).
    framework::ValueGetter<double> m_minZoom;
    framework::ValueGetter<double> m_maxZoom;

private:
    void Zoom(framework::ZoomSystem& zoom, const framework::ScriptArgs& args) const;
};

}  // namespace riposte::touch
