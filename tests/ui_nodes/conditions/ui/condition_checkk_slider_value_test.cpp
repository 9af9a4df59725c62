/*
 * Checks a condition that compares a UI slider's value with a target number. A table of cases
 * covers the three comparisons and an unknown one, each run on a fresh slider and condition, and a
 * separate test covers targets that lead to no slider.
 */
#include "ui_nodes/conditions/ui/condition_checkk_slider_value.h"

#include "../../ui_nodes_fixture.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/ui/slider.h"

namespace riposte::ui_nodes {
namespace {

using Comparison = ConditionCheckkSliderValue::ComparisonType;

struct CheckCase {
    float value;
    Comparison comparison;
    double target;
    bool expected;
};

class ConditionCheckkSliderValueTest : public test::UiNodesTest,
                                       public ::testing::WithParamInterface<CheckCase> {
protected:
    runtime::Slider& slider = AddWidget<runtime::Slider>("Slider");
    ConditionCheckkSliderValue condition;
};

// The condition receives the scene object, not the slider, and has to find the component on it
// when checked.
TEST_P(ConditionCheckkSliderValueTest, ComparesTheSliderValueWithTheNumber) {
    const CheckCase& c = GetParam();
    slider.SetValue(c.value);
    condition.SetSlider(framework::GetSceneObjectInstance::Create(&slider.GetSceneObject()));
    condition.SetComparison(c.comparison);
    condition.SetValue(framework::GetNumberConstant::Create(c.target));
    EXPECT_EQ(condition.Check(args), c.expected);
}

// Equality needs a tolerance: 0.5 and 0.5000001 differ even as floats but must match, while a gap
// of 0.0001 must not. Both orderings are strict, so equal values fail them. The value 7 names no
// comparison and has to give false.
INSTANTIATE_TEST_SUITE_P(Comparisons, ConditionCheckkSliderValueTest,
                         ::testing::Values(CheckCase{0.5f, Comparison::EqualTo, 0.5000001, true},
                                           CheckCase{0.5f, Comparison::EqualTo, 0.5001, false},
                                           CheckCase{0.0f, Comparison::EqualTo, 0.0, true},
                                           CheckCase{0.5f, Comparison::GreaterThan, 0.5, false},
                                           CheckCase{0.6f, Comparison::GreaterThan, 0.5, true},
                                           CheckCase{0.4f, Comparison::LessThan, 0.5, true},
                                           CheckCase{0.5f, Comparison::LessThan, 0.5, false},
                                           CheckCase{0.5f, static_cast<Comparison>(7), 0.5,
                                                     false}));

// This shares the parameterised fixture but is a plain test, so GetParam must not be called here.
// The first target is an object without a slider, the second is no object.
TEST_F(ConditionCheckkSliderValueTest, NoSliderIsFalse) {
    condition.SetSlider(framework::GetSceneObjectInstance::Create(&runner));
    EXPECT_FALSE(condition.Check(args));
    condition.SetSlider(framework::GetSceneObjectInstance::Create(nullptr));
    EXPECT_FALSE(condition.Check(args));
}

}  // namespace
}  // namespace riposte::ui_nodes
