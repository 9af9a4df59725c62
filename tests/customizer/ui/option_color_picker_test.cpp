/*
 * Checks two widgets that edit a recorded colour: a picker with a pop-up of HSV sliders and a row
 * of tint buttons. The fixture records a half-transparent red for "_Eye_Color" before the scene
 * starts, so both widgets begin with an existing entry. The tests then move sliders or invoke
 * clicks and read that same entry back, along with the icon, preview and swatch images that should
 * match it.
 */
#include "customizer/ui/option_color_picker.h"

#include "customizer/ui/option_tint_buttons.h"
#include "customizer/ui/widget_fixture.h"
#include "platform/runtime/ui/button.h"
#include "platform/runtime/ui/event_trigger.h"
#include "platform/runtime/ui/image.h"
#include "platform/runtime/ui/rect_transform.h"
#include "platform/runtime/ui/slider.h"

namespace riposte::customizer::test {
namespace {

class ColorWidgetTest : public WidgetFixture {
protected:
    ColorWidgetTest() {
        Tailor_Property recorded = Property("_Eye_Color");
        // The opacity of 0.5 differs from an opaque colour, so a test can tell whether an edit
        // kept it.
        recorded.colorValue = {1.0f, 0.0f, 0.0f, 0.5f};
        m_Customizer.StoredCharacterData.emplace().ColorProperties.push_back(recorded);
        Start();
    }
    // A pointer to member lets one helper read whichever channel is asked for. It reads entry 0,
    // the one the constructor recorded.
    float Recorded(float runtime::Color::*channel) {
        return Record().ColorProperties[0].colorValue.*channel;
    }
};

// The pop-up: a backdrop with an event trigger, then a panel holding a hue preview image (no
// pointer hits) and four slider rows.
std::shared_ptr<runtime::ObjectTemplate> MakePopup() {
    // Names and order matter here: the test finds the preview by the path "Panel/Hue" and takes
    // slider 0 as hue and slider 1 as saturation.
    return std::make_shared<runtime::ObjectTemplate>("HSV", [](runtime::SceneObject& root) {
        runtime::World& world = root.GetWorld();
        world.CreateObject("Backdrop", &root.GetTransform()).AddComponent<runtime::EventTrigger>();
        runtime::SceneObject& panel = world.CreateObject("Panel", &root.GetTransform());
        panel.AddComponent<runtime::RectTransform>();
        world.CreateObject("Hue", &panel.GetTransform())
            .AddComponent<runtime::Image>()
            .SetRaycastTarget(false);
        for (const char* name : {"H", "S", "V", "A"}) {
            runtime::SceneObject& row = world.CreateObject(name, &panel.GetTransform());
            world.CreateObject("Slider", &row.GetTransform()).AddComponent<runtime::Slider>();
        }
    });
}

TEST_F(ColorWidgetTest, PickerPopUpEditsTheColourInHsv) {
    auto& picker = AddElement<Option_Color_Picker>("Picker");
    picker.Property = Property("_Eye_Color");
    picker.hsvSliders = MakePopup();
    picker.pickerIcon = m_PanelObject.AddComponent<runtime::Image>();
    picker.InitializeUIElement(m_Customizer, m_Panel);
    // The icon shows the recorded red but fully opaque: its alpha is 1 although the record holds
    // 0.5.
    EXPECT_EQ(picker.pickerIcon->GetColor(), (runtime::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    picker.toggleSliders();
    runtime::SceneObject& popup = m_PanelObject.GetTransform().GetChild(1).GetSceneObject();
    std::vector<runtime::Slider*> sliders;
    popup.GetComponentsInChildren(sliders, true);
    // Without opacity the alpha row is removed.
    ASSERT_EQ(sliders.size(), 3u);
    EXPECT_FLOAT_EQ(sliders[1]->Value(), 1.0f);  // saturation of pure red
    // Red is hue 0, saturation 1, value 1. With saturation 0 and value still 1 the colour is
    // white, so green rises from 0 to 1 while the recorded alpha stays 0.5.
    sliders[1]->SetValue(0.0f);                  // white
    EXPECT_FLOAT_EQ(Recorded(&runtime::Color::g), 1.0f);
    EXPECT_FLOAT_EQ(Recorded(&runtime::Color::a), 0.5f);
    sliders[0]->SetValue(1.0f / 3.0f);  // hue to green: the preview follows
    auto* hue =
        popup.GetTransform().Find("Panel/Hue")->GetSceneObject().GetComponent<runtime::Image>();
    // Saturation is still 0, so the chosen colour itself remains white. The preview shows the pure
    // hue instead: 1/3 of the circle is green, with no red.
    EXPECT_NEAR(hue->GetColor().g, 1.0f, 1e-5f);
    EXPECT_NEAR(hue->GetColor().r, 0.0f, 1e-5f);
    runtime::PointerEventData press;
    // The backdrop is the only part of the pop-up with an event trigger. A press on it closes the
    // pop-up, which counts as destroyed at once, without a step.
    popup.GetComponentInChildren<runtime::EventTrigger>()->OnPointerDown(press);
    EXPECT_TRUE(popup.IsDestroyed());
}

TEST_F(ColorWidgetTest, TintButtonsSetTheirTintOrClear) {
    auto& row = AddElement<Option_Tint_Buttons>("Tints");
    // This button sits on the row object itself, apart from the swatches, which are made as
    // children of the row.
    row.GetSceneObject().AddComponent<runtime::Button>();  // the clearing button
    row.property = Property("_Eye_Color");
    row.tints = {runtime::Color{0.0f, 0.0f, 1.0f, 1.0f}};
    row.buttonPrefab = std::make_shared<runtime::ObjectTemplate>("Swatch", [](runtime::SceneObject&
                                                                                  root) {
        root.AddComponent<runtime::Button>();
        root.GetWorld().CreateObject("Fill", &root.GetTransform()).AddComponent<runtime::Image>();
    });
    int raised = 0;
    row.customEvent.Subscribe(this, [&raised] { ++raised; });
    row.InitializeUIElement(m_Customizer, m_Panel);
    Step();
    ASSERT_EQ(row.GetTransform().ChildCount(), 1u);
    runtime::SceneObject& swatch = row.GetTransform().GetChild(0).GetSceneObject();
    // The tint colours the image of the swatch's first child, while the image on the swatch itself
    // is mid grey.
    EXPECT_EQ(swatch.GetTransform()
                  .GetChild(0)
                  .GetSceneObject()
                  .GetComponent<runtime::Image>()
                  ->GetColor(),
              row.tints[0]);
    EXPECT_EQ(swatch.GetComponent<runtime::Image>()->GetColor(),
              (runtime::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    swatch.GetComponent<runtime::Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(Recorded(&runtime::Color::b), 1.0f);
    row.GetSceneObject().GetComponent<runtime::Button>()->onClick.Invoke();
    // Clearing writes zero to all four channels, so the alpha goes too, unlike an edit in the
    // picker.
    EXPECT_EQ(Record().ColorProperties[0].colorValue, (runtime::Color{0.0f, 0.0f, 0.0f, 0.0f}));
    // One click on the swatch and one on the clearing button make two. Initialization comes after
    // the subscription but adds nothing to the count.
    EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace riposte::customizer::test
