/*
 * Checks when the canvas group instruction changes alpha and the two flags relative to its fade.
 * The tests call Run and compare the returned task and the group, some of them between calls to
 * Step. They rest on the fixture's quarter-second frames: a one-second transition ends on the
 * fourth Step.
 */
#include "ui_nodes/instructions/ui/instruction_ui_canvas_group.h"

#include "../../ui_nodes_fixture.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/ui/canvas_group.h"

namespace riposte::ui_nodes {
namespace {

using framework::Easing;
using framework::GetBoolConstant;
using framework::GetNumberConstant;
using framework::NumberChange;
using framework::OptionalValue;
using framework::TransitionSettings;
using runtime::CanvasGroup;

// A group at alpha 1 with both flags on, and an instruction that turns both flags off.
class InstructionUICanvasGroupTest : public test::UiNodesTest {
protected:
    // The alpha change is left as the node has it, which is off, so a test that wants a fade must
    // ask for one.
    InstructionUICanvasGroupTest() {
        instruction.SetCanvasGroup(
            framework::GetSceneObjectInstance::Create(&group.GetSceneObject()));
        instruction.SetBlockRaycasts({true, GetBoolConstant::Create(false)});
        instruction.SetInteractable({true, GetBoolConstant::Create(false)});
    }
    // Fades to alpha 0 over one second (four frames), linearly.
    void FadeOut(bool waitToComplete) {
        instruction.SetAlpha(OptionalValue<NumberChange>(
            true, NumberChange(NumberChange::Operation::Set, GetNumberConstant::Create(0.0))));
        instruction.SetTransition(TransitionSettings(1.0f, Easing::Type::Linear,
                                                     runtime::TimeMode::Game, waitToComplete));
    }
    // True when either flag is on, so a false result proves both are off while a true one proves
    // only one of them.
    bool FlagsOn() const { return group.BlocksRaycasts() || group.Interactable(); }

    CanvasGroup& group = AddWidget<CanvasGroup>("Group");
    InstructionUICanvasGroup instruction;
};

TEST_F(InstructionUICanvasGroupTest, WithoutAnAlphaChangeTheFlagsChangeAtOnce) {
    const runtime::Task<> run = instruction.Run(args);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(group.BlocksRaycasts());
    EXPECT_FALSE(group.Interactable());
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

TEST_F(InstructionUICanvasGroupTest, WaitingToCompleteChangesTheFlagsOnlyAfterTheFade) {
    FadeOut(true);
    const runtime::Task<> run = instruction.Run(args);
    Step(3);
    // Three quarter-second frames are 0.75 of the fade, so alpha has gone from 1 to 0.25.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(group.Interactable());
    EXPECT_FALSE(run.IsDone());
    // The fourth frame completes the second; alpha, flags and task must all settle in that same
    // frame.
    Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(FlagsOn());
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(InstructionUICanvasGroupTest, NotWaitingChangesTheFlagsWhileTheFadeRuns) {
    FadeOut(false);
    const runtime::Task<> run = instruction.Run(args);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(FlagsOn());
    // The fade outlives the completed task: two frames bring alpha halfway, to 0.5.
    Step(2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
}

TEST_F(InstructionUICanvasGroupTest, ChangesApplyToTheCurrentAlphaAndClampTheProgress) {
    group.SetAlpha(0.5f);
    // Add works from the alpha at the time of the run: 0.5 + 0.25 gives a target of 0.75.
    instruction.SetAlpha(OptionalValue<NumberChange>(
        true, NumberChange(NumberChange::Operation::Add, GetNumberConstant::Create(0.25))));
    instruction.SetTransition(
        TransitionSettings(1.0f, Easing::Type::BackOut, runtime::TimeMode::Game, true));
    const runtime::Task<> run = instruction.Run(args);
    Step(2);  // BackOut overshoots 1 at half time; the alpha does not pass its target
    // Makes sure the curve really exceeds 1 here; otherwise the alpha check below would pass
    // without any clamping.
    EXPECT_GT(Easing::Evaluate(Easing::Type::BackOut, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);
    Step(2);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);
    EXPECT_TRUE(run.IsCompleted());
}

TEST_F(InstructionUICanvasGroupTest, ANewNodeMakesItsGroupBlockRaysAndInteractable) {
    // Start from the opposite of what the node sets, so that true flags can come only from the
    // run.
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    group.SetAlpha(0.5f);
    InstructionUICanvasGroup fresh;
    fresh.SetCanvasGroup(framework::GetSceneObjectInstance::Create(&group.GetSceneObject()));
    EXPECT_TRUE(fresh.Run(args).IsCompleted());
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_TRUE(group.Interactable());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
}

TEST_F(InstructionUICanvasGroupTest, AnObjectWithoutAGroupIsLeftAlone) {
    // The runner is a real object without a canvas group, and the second case has no object at
    // all; neither may leave the task waiting.
    instruction.SetCanvasGroup(framework::GetSceneObjectInstance::Create(&runner));
    EXPECT_TRUE(instruction.Run(args).IsCompleted());
    instruction.SetCanvasGroup(framework::GetSceneObjectInstance::Create(nullptr));
    EXPECT_TRUE(instruction.Run(args).IsCompleted());
    EXPECT_TRUE(FlagsOn());
}

}  // namespace
}  // namespace riposte::ui_nodes
