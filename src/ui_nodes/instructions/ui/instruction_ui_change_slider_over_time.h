#pragma once

#include <string>
#include <string_view>

#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/transition_settings.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::ui_nodes {

// Moves a slider's value to a target over the transition. The eased progress is not clamped,
// so an overshooting curve overshoots the slider (within the slider's own limits).
class InstructionUIChangeSliderOverTime final : public framework::ScriptInstruction {
public:
    static constexpr std::string_view TITLE = "Change Slider Over Time";
    static constexpr std::string_view CATEGORY = "UI/Change Slider Over Time";
    static constexpr std::string_view DESCRIPTION =
        "Changes the value of a Slider component over a period of time";
    // The tween that moves the value.
    static constexpr std::string_view VALUE_TWEEN_KEY = "value";

    InstructionUIChangeSliderOverTime();

    // Does nothing when the getter finds no object or the object no Slider; the target value is
    // read after those look-ups. Ends at once unless it waits for the tween.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Slider <slider> to <target value>".
    std::string GetTitle() const override;
    // m_Slider, m_TargetValue, m_Transition.
    void Fields(runtime::FieldVisitor& visitor) override;

    // Authoring.
    void SetSlider(framework::SceneObjectGetter slider) { m_Slider = std::move(slider); }
    void SetTargetValue(framework::ValueGetter<double> value) { m_TargetValue = std::move(value); }
    void SetTransition(framework::TransitionSettings transition) { m_Transition = transition; }

private:
    framework::SceneObjectGetter m_Slider;
    framework::ValueGetter<double> m_TargetValue;
    framework::TransitionSettings m_Transition;
};

}  // namespace riposte::ui_nodes
