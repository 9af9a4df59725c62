/*
 * Checks that sliders and the character's record stay in step, for single sliders and for a group
 * that shares a total of 1. A slider takes its value from the record or a default when it is
 * initialized or refreshed, and moving it writes back to the record. Drags arrive through the
 * manager's onDrag event, matched by property name. The group tests reuse the same fixture and add
 * a helper that builds three rows.
 */
#include "customizer/ui/option_slider.h"

#include "customizer/ui/option_proportional_sliders.h"
#include "customizer/ui/widget_fixture.h"
#include "platform/runtime/ui/text.h"

namespace riposte::customizer::test {
namespace {

class OptionSliderTest : public WidgetFixture {
protected:
    OptionSliderTest() {
        m_Customizer.StoredCharacterData.emplace();
        Start();
    }
    // The result -1 stands for a missing entry and lies outside the values used here.
    float Recorded(const std::string& name) {
        for (const Tailor_Property& entry : Record().Blendshapes)
            if (entry.propertyName == name) return entry.floatValue;
        return -1.0f;
    }
};

TEST_F(OptionSliderTest, RefreshShowsTheRecordOrTheDefault) {
    auto& option = AddElement<Option_Slider>();
    auto& widget = option.GetSceneObject().AddComponent<runtime::Slider>();
    option.Property.propertyName = "mod_nose_size";
    option.DefaultValue = 0.25f;
    option.InitializeUIElement(m_Customizer, m_Panel);
    // Nothing is recorded yet, so the default of 0.25 shows. Once an entry with 0.75 exists, a
    // refresh prefers it.
    EXPECT_FLOAT_EQ(widget.Value(), 0.25f);
    Record().Blendshapes.push_back(Blendshape("mod_nose_size", 0.75f));
    option.RefreshUIElement();
    EXPECT_FLOAT_EQ(widget.Value(), 0.75f);
    widget.SetValue(0.5f);
    EXPECT_FLOAT_EQ(Recorded("mod_nose_size"), 0.5f);
}

TEST_F(OptionSliderTest, DragWithMultiplierStopsAtTheRange) {
    auto& option = AddElement<Option_Slider>();
    auto& widget = option.GetSceneObject().AddComponent<runtime::Slider>();
    option.Property.propertyName = "mod_chin_size";
    option.UsesDragCustomization = true;
    option.dragMultiplier = 2.0f;
    option.InitializeUIElement(m_Customizer, m_Panel);
    // The second name goes with the second amount: 0.2 times the multiplier 2 moves the slider to
    // 0.4. The next drag names another property and changes nothing. The last would give 0.4 + 0.5
    // * 2 = 1.4 and stops at 1.
    m_Manager.onDrag.Invoke("", "mod_chin_size", 0.0f, 0.2f, true, false);
    EXPECT_FLOAT_EQ(widget.Value(), 0.4f);
    m_Manager.onDrag.Invoke("mod_other", "", 0.3f, 0.0f, false, false);
    EXPECT_FLOAT_EQ(widget.Value(), 0.4f);
    m_Manager.onDrag.Invoke("", "mod_chin_size", 0.0f, 0.5f, false, false);
    EXPECT_FLOAT_EQ(widget.Value(), 1.0f);
    EXPECT_FLOAT_EQ(Recorded("mod_chin_size"), 1.0f);
}

TEST_F(OptionSliderTest, ScalarSliderRecordsAFloatProperty) {
    auto& option = AddElement<Option_Slider>();
    auto& widget = option.GetSceneObject().AddComponent<runtime::Slider>();
    // The type decides where the value is kept: a scalar goes to the float properties and leaves
    // the blendshapes empty.
    option.CustomizationType = Option_Slider::Type::Scalar;
    option.Property = Property("_Freckles_Strength");
    option.InitializeUIElement(m_Customizer, m_Panel);
    widget.SetValue(0.6f);
    ASSERT_EQ(Record().FloatProperties.size(), 1u);
    EXPECT_FLOAT_EQ(Record().FloatProperties[0].floatValue, 0.6f);
    EXPECT_TRUE(Record().Blendshapes.empty());
}

class ProportionalSlidersTest : public OptionSliderTest {
protected:
    Option_Proportional_Sliders& MakeGroup() {
        auto& group = AddElement<Option_Proportional_Sliders>("Group");
        group.SliderObject =
            std::make_shared<runtime::ObjectTemplate>("Row", [](runtime::SceneObject& row) {
                row.AddComponent<runtime::Slider>();
                row.GetWorld()
                    .CreateObject("Label", &row.GetTransform())
                    .AddComponent<runtime::Text>();
            });
        // The group's own object is the container, so its child count is the number of rows.
        group.SliderContainer = group.GetSceneObject();
        group.Properties = {Property("shape_a"), Property("shape_b"), Property("shape_c")};
        group.InitializeUIElement(m_Customizer, m_Panel);
        return group;
    }
};

TEST_F(ProportionalSlidersTest, RaisingOneTakesTheExcessFromTheOthersByShare) {
    auto& group = MakeGroup();
    const auto& sliders = group.Sliders();
    ASSERT_EQ(sliders.size(), 3u);
    EXPECT_EQ(sliders[0]->GetDirection(), runtime::Slider::Direction::BottomToTop);
    // The row template has a text label, but none may be found in the finished row.
    EXPECT_FALSE(sliders[0]->GetSceneObject().GetComponentInChildren<runtime::Text>());
    // These three values add up to exactly 1, so none of them is reduced yet.
    sliders[0]->SetValue(0.5f);
    sliders[1]->SetValue(0.3f);
    sliders[2]->SetValue(0.2f);
    // The total would be 0.7 + 0.3 + 0.2 = 1.2. The excess of 0.2 is split 3 to 2 between the
    // other two, 0.12 and 0.08, leaving 0.18 and 0.12.
    sliders[0]->SetValue(0.7f);
    EXPECT_FLOAT_EQ(sliders[0]->Value(), 0.7f);
    EXPECT_FLOAT_EQ(sliders[1]->Value(), 0.18f);
    EXPECT_FLOAT_EQ(sliders[2]->Value(), 0.12f);
    // Sliders that were only pushed down must be recorded as well, not just redrawn.
    EXPECT_FLOAT_EQ(Recorded("shape_b"), 0.18f);
    EXPECT_FLOAT_EQ(Recorded("shape_c"), 0.12f);
}

TEST_F(ProportionalSlidersTest, InitializingAgainReplacesTheRows) {
    auto& group = MakeGroup();
    // MakeGroup has already initialized the group once, so rows left over from that would make
    // six. The count is read after a step.
    group.InitializeUIElement(m_Customizer, m_Panel);
    Step();
    EXPECT_EQ(group.GetTransform().ChildCount(), 3u);
}

}  // namespace
}  // namespace riposte::customizer::test
