// The slider and image instructions.
#include "../../ui_nodes_fixture.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/ui/image.h"
#include "platform/runtime/ui/slider.h"
#include "ui_nodes/instructions/ui/instruction_slider_max_value.h"
#include "ui_nodes/instructions/ui/instruction_ui_change_image_fill_amount.h"
#include "ui_nodes/instructions/ui/instruction_ui_change_slider_over_time.h"

namespace riposte::ui_nodes {
namespace {

using framework::Easing;
using framework::GetNumberConstant;
using framework::TransitionSettings;
using runtime::Image;
using runtime::Slider;

// One second (four frames), linear, waiting to complete.
const TransitionSettings ONE_SECOND(1.0f, Easing::Type::Linear, runtime::TimeMode::Game, true);

// An image whose fill starts at 1 and an instruction that takes it to 0.2.
class InstructionUIImageFillTest : public test::UiNodesTest {
protected:
    InstructionUIImageFillTest() {
        instruction.SetImage(framework::GetSceneObjectInstance::Create(&image.GetSceneObject()));
        instruction.SetValue(GetNumberConstant::Create(0.2));
        instruction.SetTransition(ONE_SECOND);
    }

    Image& image = AddWidget<Image>("Bar");
    InstructionUIChangeImageFillAmount instruction;
};

TEST_F(InstructionUIImageFillTest, AFilledImageFillsOverTheTransition) {
    image.SetType(Image::Type::Filled);
    const runtime::Task<> run = instruction.Run(args);
    // Halfway through the second the fill is halfway from 1 to 0.2, which is 0.6.
    Step(2);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.6f);
    EXPECT_FALSE(run.IsDone());
    Step(2);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.2f);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(InstructionUIImageFillTest, AnImageOfAnotherTypeIsLeftAlone) {
    image.SetType(Image::Type::Sliced);
    const runtime::Task<> run = instruction.Run(args);
    // The task completes at once even though the transition asks to wait, because there is no fade
    // to wait for.
    EXPECT_TRUE(run.IsCompleted());
    // Four frames cover the whole transition, so a fill that was started by mistake would show.
    Step(4);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
}

// Shares only the slider; each test makes its own instruction because the tests cover two
// different nodes.
class InstructionUISliderTest : public test::UiNodesTest {
protected:
    Slider& slider = AddWidget<Slider>("Slider");
};

TEST_F(InstructionUISliderTest, ChangeOverTimeMovesTheValueToTheTarget) {
    InstructionUIChangeSliderOverTime instruction;  // target 0.75 by default
    instruction.SetSlider(framework::GetSceneObjectInstance::Create(&slider.GetSceneObject()));
    instruction.SetTransition(ONE_SECOND);
    // From 0.25 to the target 0.75, half the time gives 0.5.
    slider.SetValue(0.25f);
    const runtime::Task<> run = instruction.Run(args);
    Step(2);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(InstructionUISliderTest, ChangeOverTimeDoesNotClampAnOvershootingCurve) {
    InstructionUIChangeSliderOverTime instruction;
    instruction.SetSlider(framework::GetSceneObjectInstance::Create(&slider.GetSceneObject()));
    // The slider starts at 0 and the target is 1, so its value equals the eased progress itself
    // and can be compared with Evaluate directly.
    instruction.SetTargetValue(GetNumberConstant::Create(1.0));
    instruction.SetTransition(
        TransitionSettings(1.0f, Easing::Type::BackOut, runtime::TimeMode::Game, false));
    // A maximum of 2 leaves room above the target; the slider's own range could otherwise hide the
    // overshoot.
    slider.SetMaxValue(2.0f);
    // Not waiting completes the task at once, yet the value keeps moving in the frames that
    // follow.
    EXPECT_TRUE(instruction.Run(args).IsCompleted());
    Step(2);
    EXPECT_FLOAT_EQ(slider.Value(), Easing::Evaluate(Easing::Type::BackOut, 0.5f));
    EXPECT_GT(slider.Value(), 1.0f);
}

TEST_F(InstructionUISliderTest, MaxValueSetsTheReferencedSliderAtOnce) {
    InstructionSliderMaxValue instruction;
    // This node takes the slider itself, not a getter for its scene object.
    instruction.SetSlider(&slider);
    instruction.SetMaxValue(GetNumberConstant::Create(120.0));
    EXPECT_TRUE(instruction.Run(args).IsCompleted());
    EXPECT_FLOAT_EQ(slider.MaxValue(), 120.0f);

    instruction.SetSlider(nullptr);  // a missing slider is ignored
    EXPECT_TRUE(instruction.Run(args).IsCompleted());
}

}  // namespace
}  // namespace riposte::ui_nodes
