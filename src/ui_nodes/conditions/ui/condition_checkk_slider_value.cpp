/*
 * Tests a slider's current value against an authored number. Check resolves the slider's object on
 * each call, finds its Slider component, narrows the number to float and picks the comparison by
 * m_Comparison. Equality alone goes through Approximately; the ordered comparisons are exact, so a
 * value a hair above the target can satisfy both EqualTo and GreaterThan.
 */
#include "ui_nodes/conditions/ui/condition_checkk_slider_value.h"

#include <algorithm>
#include <cmath>

#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/math/math_constants.h"
#include "platform/runtime/ui/slider.h"

namespace riposte::ui_nodes {
namespace {

// Equal within a millionth of the larger magnitude, or within a few of the smallest floats.
bool Approximately(float a, float b) {
    // The relative part scales with the operands: near 0.5 it is about 5e-7, near 100 about 1e-4.
    // The absolute floor keeps the tolerance above zero when both are 0; otherwise the strict
    // comparison would reject 0 against 0.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), runtime::EPSILON * 8.0f);
    return std::abs(b - a) < tolerance;
}

}  // namespace

ConditionCheckkSliderValue::ConditionCheckkSliderValue()
    : m_Slider(framework::GetSceneObjectInstance::Create(nullptr)),
      m_Value(framework::GetNumberConstant::Create(0.5)) {}

bool ConditionCheckkSliderValue::Check(const framework::ScriptArgs& args) const {
    const runtime::SceneObject* object = m_Slider.Get(args).Get();
    if (object == nullptr) return false;
    const auto* slider = object->GetComponent<runtime::Slider>();
    if (slider == nullptr) return false;
    const float value = slider->Value();
    const auto target = static_cast<float>(m_Value.Get(args));
    switch (m_Comparison) {
        case ComparisonType::EqualTo:
            return Approximately(target, value);
        case ComparisonType::GreaterThan:
            return value > target;
        case ComparisonType::LessThan:
            return value < target;
    }
    return false;
}

void ConditionCheckkSliderValue::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Slider", m_Slider);
    visitor.Visit("m_Comparison", m_Comparison);
    visitor.Visit("m_Value", m_Value);
}

std::span<const runtime::EnumName> EnumNamesOf(ConditionCheckkSliderValue::ComparisonType) {
    // Static storage, because the returned span only points at the array.
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(ConditionCheckkSliderValue::ComparisonType::EqualTo, "EqualTo"),
        runtime::Named(ConditionCheckkSliderValue::ComparisonType::GreaterThan, "GreaterThan"),
        runtime::Named(ConditionCheckkSliderValue::ComparisonType::LessThan, "LessThan"),
    };
    return NAMES;
}

}  // namespace riposte::ui_nodes
