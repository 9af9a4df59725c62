/*
 * Animates a slider's value as a script step. Run finds the Slider through the stored getter,
 * reads its present value and the target, and passes both to TimedChange with a writer that sets
 * the interpolated value.
 */
#include "ui_nodes/instructions/ui/instruction_ui_change_slider_over_time.h"

#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/ui/slider.h"
#include "ui_nodes/instructions/ui/timed_change.h"

namespace riposte::ui_nodes {

InstructionUIChangeSliderOverTime::InstructionUIChangeSliderOverTime()
    : m_Slider(framework::GetSceneObjectInstance::Create(nullptr)),
      m_TargetValue(framework::GetNumberConstant::Create(0.75)) {}

runtime::Task<> InstructionUIChangeSliderOverTime::Run(framework::ScriptArgs args) const {
    runtime::SceneObject* object = m_Slider.Get(args).Get();
    if (object == nullptr) return runtime::Task<>::Completed();
    const runtime::Ref<runtime::Slider> slider = object->GetComponent<runtime::Slider>();
    if (slider.Get() == nullptr) return runtime::Task<>::Completed();
    // The start is read before the target getter runs and stays fixed for the tween, so steps
    // interpolate from it and not from the slider's latest value.
    const float from = slider->Value();
    const auto to = static_cast<float>(m_TargetValue.Get(args));
    return TimedChange(*object, VALUE_TWEEN_KEY, from, to, m_Transition,
                       [slider](float start, float end, float t) {
                           if (runtime::Slider* target = slider.Get()) {
                               // From 0.25 to 0.75, t = 0.5 writes 0.5, and an overshooting t =
                               // 1.2 asks for 0.85.
                               target->SetValue(start + (end - start) * t);
                           }
                       });
}

std::string InstructionUIChangeSliderOverTime::GetTitle() const {
    return "Slider " + m_Slider.ToString() + " to " + m_TargetValue.ToString();
}

void InstructionUIChangeSliderOverTime::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Slider", m_Slider);
    visitor.Visit("m_TargetValue", m_TargetValue);
    visitor.Visit("m_Transition", m_Transition);
}

}  // namespace riposte::ui_nodes
