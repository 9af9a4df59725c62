#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/framework/scripting/script_condition.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/serialization/enum_name.h"

namespace riposte::ui_nodes {

// Compares a slider's value with a number: equal (within a relative float tolerance), greater
// or less. False when the getter finds no object or the object no Slider.
class ConditionCheckkSliderValue final : public framework::ScriptCondition {
public:
    static constexpr std::string_view TITLE = "Check Slider Value";
    static constexpr std::string_view CATEGORY = "UI/Check Slider Value";
    static constexpr std::string_view DESCRIPTION =
        "Checks if a Slider's value matches the condition";

    // How the slider's value is compared with the number; written as its integer value. Any
    // other value makes the check false.
    enum class ComparisonType : std::int32_t { EqualTo = 0, GreaterThan = 1, LessThan = 2 };
    // The members by name, so authored data may name them.
    friend std::span<const runtime::EnumName> EnumNamesOf(ComparisonType);

    ConditionCheckkSliderValue();

    // EqualTo: |target − value| < max(1e-6 × max(|target|, |value|), 8 × 1.4e-45);
    // GreaterThan: value > target; LessThan: value < target.
    bool Check(const framework::ScriptArgs& args) const override;
    // m_Slider, m_Comparison, m_Value.
    void Fields(runtime::FieldVisitor& visitor) override;

    // Authoring.
    void SetSlider(framework::SceneObjectGetter slider) { m_Slider = std::move(slider); }
    void SetComparison(ComparisonType comparison) { m_Comparison = comparison; }
    void SetValue(framework::ValueGetter<double> value) { m_Value = std::move(value); }

private:
    framework::SceneObjectGetter m_Slider;
    ComparisonType m_Comparison = ComparisonType::EqualTo;
    framework::ValueGetter<double> m_Value;
};

}  // namespace riposte::ui_nodes
