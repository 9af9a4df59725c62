/*
 * Sets a slider's maximum in one step: Run evaluates _maxValue against the given args, narrows it
 * to float and returns an already completed task, so nothing is left to wait for.
 */
#include "ui_nodes/instructions/ui/instruction_slider_max_value.h"

#include "platform/framework/values/constant_getters.h"

namespace riposte::ui_nodes {

InstructionSliderMaxValue::InstructionSliderMaxValue()
    : _maxValue(framework::GetNumberConstant::Create(0.0)) {}

runtime::Task<> InstructionSliderMaxValue::Run(framework::ScriptArgs args) const {
    if (runtime::Slider* target = slider.Get()) {
        target->SetMaxValue(static_cast<float>(_maxValue.Get(args)));
    }
    return runtime::Task<>::Completed();
}

void InstructionSliderMaxValue::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("_maxValue", _maxValue);
}

}  // namespace riposte::ui_nodes
