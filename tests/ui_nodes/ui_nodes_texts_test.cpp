// The designer-facing texts of every UI node, and their registration for authored data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/framework_types.h"
#include "platform/framework/scripting/script_instructions.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/world/world.h"
#include "support/node_texts.h"
#include "ui_nodes/conditions/ui/condition_checkk_slider_value.h"
#include "ui_nodes/events/logic/event_on_hotspot_on_change.h"
#include "ui_nodes/events/physics/event_collision_enter_tag.h"
#include "ui_nodes/instructions/ui/instruction_slider_max_value.h"
#include "ui_nodes/instructions/ui/instruction_ui_canvas_group.h"
#include "ui_nodes/instructions/ui/instruction_ui_change_image_fill_amount.h"
#include "ui_nodes/instructions/ui/instruction_ui_change_slider_over_time.h"
#include "ui_nodes/ui_nodes_types.h"

namespace riposte::ui_nodes {
namespace {

using Texts = testing::NodeTexts;
using testing::NodeTextsOf;

// One node's texts as the node reports them, beside the exact texts expected. The node member also
// becomes the test's name, so it must be unique among the rows and hold only letters, digits and
// underscores, as GoogleTest requires.
struct TextCase {
    const char* node;
    Texts actual;
    Texts expected;
};

class UiNodeTextsTest : public ::testing::TestWithParam<TextCase> {};

// The comparison is exact, spaces included: the max value slider's title ends with a space and the
// fill amount's title begins with one, and trimming either in the node fails its row.
TEST_P(UiNodeTextsTest, EditorTextsAreVerbatim) {
    const TextCase& c = GetParam();
    EXPECT_EQ(c.actual.title, c.expected.title) << c.node;
    EXPECT_EQ(c.actual.category, c.expected.category) << c.node;
    EXPECT_EQ(c.actual.description, c.expected.description) << c.node;
}

// A new node needs a row here to be covered, since nothing collects the nodes by itself. A
// description given as {} expects an empty one, as for the max value slider.
INSTANTIATE_TEST_SUITE_P(
    Nodes, UiNodeTextsTest,
    ::testing::Values(
        TextCase{"InstructionUICanvasGroup",
                 NodeTextsOf<InstructionUICanvasGroup>(),
                 {"Canvas Group", "UI/Canvas Group",
                  "Changes the alpha, block raycasts, and interactable properties of the Canvas "
                  "Group"}},
        TextCase{"InstructionUIChangeSliderOverTime",
                 NodeTextsOf<InstructionUIChangeSliderOverTime>(),
                 {"Change Slider Over Time", "UI/Change Slider Over Time",
                  "Changes the value of a Slider component over a period of time"}},
        TextCase{"InstructionSliderMaxValue",
                 NodeTextsOf<InstructionSliderMaxValue>(),
                 {"Change Slider Max Value ", "UI/Change Slider Max Value", {}}},
        TextCase{"InstructionUIChangeImageFillAmount",
                 NodeTextsOf<InstructionUIChangeImageFillAmount>(),
                 {" Change Image Fill Amount", "UI/Change Image Fill Amount",
                  "Only for image components of type FILLED"}},
        TextCase{"ConditionCheckkSliderValue",
                 NodeTextsOf<ConditionCheckkSliderValue>(),
                 {"Check Slider Value", "UI/Check Slider Value",
                  "Checks if a Slider's value matches the condition"}},
        TextCase{"EventCollisionEnterTag",
                 NodeTextsOf<EventCollisionEnterTag>(),
                 {"On Collision Enter Tag", "Physics/On Collision Enter Tag",
                  "Executed when the Trigger collides with an object carrying the chosen tag"}},
        TextCase{"EventOnHotspotOnChange",
                 NodeTextsOf<EventOnHotspotOnChange>(),
                 {"On Hotspot Change", "Logic/On Hotspot Change",
                  "Executed when its associated Hotspot changes its active state"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.node); });

// Titles built from a node's current getters, which need a live object to name. The world must be
// declared before the panel because the panel is created from it.
class UiNodeRunTimeTitlesTest : public ::testing::Test {
protected:
    runtime::World world;
    runtime::SceneObject& panel = world.CreateObject("Panel");
};

TEST_F(UiNodeRunTimeTitlesTest, TitlesNameTheirGetters) {
    InstructionUICanvasGroup group;
    // With no object chosen the title reads (none); once the getter is given the panel, the
    // object's name takes its place.
    EXPECT_EQ(group.GetTitle(), "(none) Properties");
    group.SetCanvasGroup(framework::GetSceneObjectInstance::Create(&panel));
    EXPECT_EQ(group.GetTitle(), "Panel Properties");

    InstructionUIChangeSliderOverTime slider;
    slider.SetSlider(framework::GetSceneObjectSelf::Create());
    // The target was never set here, so 0.75 is the node's default.
    EXPECT_EQ(slider.GetTitle(), "Slider Self to 0.75");

    InstructionUIChangeImageFillAmount fill;
    fill.SetImage(framework::GetSceneObjectInstance::Create(&panel));
    fill.SetValue(framework::GetNumberConstant::Create(0.3));
    EXPECT_EQ(fill.GetTitle(), "Change Panel Fill Amount to 0.3");

    // This title has no space at its end, unlike the editor title of the same node in the table
    // above.
    EXPECT_EQ(InstructionSliderMaxValue().GetTitle(), "Change Slider Max Value");
}

TEST(UiNodeTypesTest, NodesAreWrittenAndReadByClassName) {
    // Both registrations go into one registry, since the list holds UI nodes and those hold
    // getters from the framework.
    runtime::TypeRegistry types;
    framework::RegisterFrameworkTypes(types);
    RegisterUiNodesTypes(types);
    const runtime::SerializationContext context{&types, nullptr};

    auto fill = std::make_unique<InstructionUIChangeImageFillAmount>();
    fill->SetValue(framework::GetNumberConstant::Create(0.3));
    framework::ScriptInstructions list;
    list.Add(std::move(fill));
    list.Add(std::make_unique<InstructionUICanvasGroup>());
    const runtime::WriteResult written = runtime::WriteJson(list, context);
    ASSERT_TRUE(written) << written.message;
    const runtime::Json& first = written.value["m_List"][0];
    EXPECT_EQ(first["type"], "InstructionUIChangeImageFillAmount");
    // The number sits three levels down: the node's value property holds a getter, and the getter
    // holds the constant.
    EXPECT_EQ(first["m_Value"]["m_Property"]["m_Value"], 0.3);
    const runtime::Json& second = written.value["m_List"][1];
    // The second node was added untouched, so these are its defaults: an instance getter, an alpha
    // change that is off but still written with its operation, and a transition of 0.5 seconds.
    EXPECT_EQ(second["m_CanvasGroup"]["m_Property"]["type"], "GetSceneObjectInstance");
    EXPECT_EQ(second["m_Alpha"]["m_IsEnabled"], false);
    EXPECT_EQ(second["m_Alpha"]["m_Value"]["m_Operation"], 0);
    EXPECT_EQ(second["m_Transition"]["m_Duration"], 0.5);

    framework::ScriptInstructions read;
    ASSERT_TRUE(runtime::ReadJson(written.value, read, {context, {}, {}}));
    ASSERT_EQ(read.Size(), 2u);
    // Writing the list again and comparing the JSON checks the written members at once, with no
    // need for the nodes to be comparable. A member lost on reading shows up as a difference
    // unless it held its default.
    EXPECT_EQ(runtime::WriteJson(read, context).value, written.value);
}

}  // namespace
}  // namespace riposte::ui_nodes
