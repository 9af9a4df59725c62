/*
 * Covers the customizer's panel from creation to refresh, and the manager's switching between
 * characters. Panel tests describe a template first, let Start build it, then change the stored
 * character data and read the widgets back. The switching tests need no panel: they set up two
 * characters under one parent and check which is active and what the hidden one keeps.
 */
#include "customizer/ui/tailor_ui_util.h"

#include "customizer/randomizer/scr_obj_randomizer.h"
#include "customizer/ui/input_field_handler.h"
#include "customizer/ui/option_slider.h"
#include "customizer/ui/ui_fixture.h"
#include "platform/runtime/ui/input_field.h"
#include "platform/runtime/ui/slider.h"

namespace riposte::customizer::test {
namespace {

class TailorUiUtilTest : public UiFixture {};

TEST_F(TailorUiUtilTest, InitializeCreatesThePanelUnderTheManagerAndRefreshesOnApply) {
    SetPanel([](runtime::SceneObject& root) {
        runtime::SceneObject& row = root.GetWorld().CreateObject("Row", &root.GetTransform());
        row.AddComponent<runtime::Slider>();
        // The property name ties the row to the blendshape of the same name in the stored record.
        // That is how 0.4 finds its way to this slider.
        row.AddComponent<Option_Slider>().Property.propertyName = "mod_nose_size";
        row.SetActive(false);  // inactive elements are initialized and refreshed too
    });
    Start();
    Tailor_UI_Util* panel = Panel();
    // Panel() searches below the manager's object, so a result also proves where the panel was
    // attached.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->customizer.Get(), &m_Customizer);
    m_Customizer.StoredCharacterData.emplace().Blendshapes.push_back(
        Blendshape("mod_nose_size", 0.4f));
    m_Customizer.ApplyCharacterVars(*m_Customizer.StoredCharacterData);
    // The true includes inactive objects. The row was switched off in the template, so the search
    // would miss it otherwise.
    EXPECT_FLOAT_EQ(panel->GetSceneObject().GetComponentInChildren<runtime::Slider>(true)->Value(),
                    0.4f);
    // The panel's active state follows the customizer's enabled state in both directions.
    m_Customizer.SetEnabled(false);
    EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
    m_Customizer.SetEnabled(true);
    EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
}

TEST_F(TailorUiUtilTest, RandomizingRefreshesThePanel) {
    SetPanel([](runtime::SceneObject& root) {
        runtime::SceneObject& row = root.GetWorld().CreateObject("Row", &root.GetTransform());
        row.AddComponent<runtime::Slider>();
        row.AddComponent<Option_Slider>().Property.propertyName = "mod_jaw_width";
    });
    m_Customizer.Randomizer = std::make_shared<scrObj_Randomizer>();
    m_Customizer.StoredCharacterData.emplace();
    Start();
    // Added after Start and straight into the record, so the slider can only learn of 0.3 through
    // the refresh that randomizing causes.
    m_Customizer.StoredCharacterData->Blendshapes.push_back(Blendshape("mod_jaw_width", 0.3f));
    Panel()->randomizeCharacter();
    EXPECT_FLOAT_EQ(Panel()->GetSceneObject().GetComponentInChildren<runtime::Slider>()->Value(),
                    0.3f);
}

TEST_F(TailorUiUtilTest, PanelWithoutTheRootScriptIsAnError) {
    // The template is valid but its root gets no components, so the panel is built and the check
    // for the script fails.
    m_Customizer.UI =
        std::make_shared<runtime::ObjectTemplate>("Panel", [](runtime::SceneObject&) {});
    Start();
    EXPECT_TRUE(
        m_World.GetLog().Contains(runtime::LogLevel::Error, "UI is missing Tailor_UI_Util script"));
}

TEST_F(TailorUiUtilTest, InputFieldCallsOnlyTheOneStringOperations) {
    SetPanel([](runtime::SceneObject& root) {
        runtime::SceneObject& field = root.GetWorld().CreateObject("Name", &root.GetTransform());
        field.AddComponent<runtime::InputField>();
        field.AddComponent<InputFieldHandler>();
    });
    m_Customizer.StoredCharacterData.emplace();
    Start();
    auto* handler = Panel()->GetSceneObject().GetComponentInChildren<InputFieldHandler>();
    ASSERT_NE(handler, nullptr);
    handler->inputField->SetText("Ada");
    // The field already holds a name, so if this call saved anything, "Ada" would appear in the
    // save text.
    handler->InvokeMethod("loadCharacter");
    EXPECT_EQ(SaveText().find("Ada"), std::string::npos);
    // Binds the end of an edit to an operation chosen by name. Invoking onEndEdit by hand then
    // stands in for the player finishing the text, and the character is saved under that name.
    handler->BindEndEdit("saveToJSON");
    handler->inputField->onEndEdit.Invoke("Ada");
    const Tailor_SaveData saved = Saved();
    ASSERT_EQ(saved.SavedCharacters.size(), 1u);
    EXPECT_EQ(saved.SavedCharacters[0].CharacterName, "Ada");
}

// Two prepared characters under one parent, each with a preset of its own name.
class CharacterSwitchTest : public UiFixture {
protected:
    CharacterSwitchTest() {
        // The order under the parent is the switching order, so m_Character is first and m_Second
        // last.
        m_Character.GetTransform().SetParent(&m_Parent.GetTransform());
        m_Second.GetTransform().SetParent(&m_Parent.GetTransform());
        auto presets = std::make_shared<scrObj_Presets>();
        Tailor_CharacterData preset;
        preset.CharacterName = "Hero";
        preset.Blendshapes.push_back(Blendshape("mod_nose_size", 0.1f));
        presets->Presets = {preset};
        m_Customizer.Presets = presets;
        // Must equal the preset's name, since the reset finds the preset through it.
        m_Customizer.CharacterName = "Hero";
        m_Manager.CharacterParent = m_Parent;
    }
    runtime::SceneObject& m_Parent = m_World.CreateObject("Characters");
    runtime::SceneObject& m_Second = m_World.CreateObject("Second");
};

TEST_F(CharacterSwitchTest, HidingACharacterResetsItToItsPreset) {
    Start();
    EXPECT_TRUE(m_Character.ActiveSelf());
    EXPECT_FALSE(m_Second.ActiveSelf());
    // Moves the value away from the preset's 0.1, so that finding 0.1 again after the switch
    // proves a reset.
    m_Customizer.setBlendshapeByName("mod_nose_size", 0.9f, true);
    m_Manager.characterNext();
    EXPECT_FALSE(m_Character.ActiveSelf());
    EXPECT_TRUE(m_Second.ActiveSelf());
    ASSERT_TRUE(m_Customizer.StoredCharacterData);
    EXPECT_FLOAT_EQ(m_Customizer.StoredCharacterData->Blendshapes[0].floatValue, 0.1f);
    m_Manager.characterNext();  // wraps to the first
    EXPECT_TRUE(m_Character.ActiveSelf());
    m_Manager.characterPrev();  // wraps to the last
    EXPECT_TRUE(m_Second.ActiveSelf());
}

}  // namespace
}  // namespace riposte::customizer::test
