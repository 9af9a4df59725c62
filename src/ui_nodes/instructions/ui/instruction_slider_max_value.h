#pragma once

#include <string>
#include <string_view>

#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/slider.h"

namespace riposte::ui_nodes {

// Sets the maximum of a slider referenced directly (not through a getter), at once.
class InstructionSliderMaxValue final : public framework::ScriptInstruction {
public:
    // The editor title ends with a space, as designers know it.
    static constexpr std::string_view TITLE = "Change Slider Max Value ";
    static constexpr std::string_view CATEGORY = "UI/Change Slider Max Value";

    InstructionSliderMaxValue();

    // Sets the slider's maximum to _maxValue (as a float); without a live slider it does
    // nothing. Always ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Change Slider Max Value".
    std::string GetTitle() const override { return "Change Slider Max Value"; }
    // _maxValue (the slider is a scene reference, set when the scene is built).
    void Fields(runtime::FieldVisitor& visitor) override;

    // Authoring.
    void SetSlider(runtime::Slider* target) { slider = target; }
    void SetMaxValue(framework::ValueGetter<double> value) { _maxValue = std::move(value); }

private:
    runtime::Ref<runtime::Slider> slider;
    framework::ValueGetter<double> _maxValue;
};

}  // namespace riposte::ui_nodes
