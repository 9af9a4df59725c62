/*
 * Checks how Option_Picker steps through its choices and writes the chosen one to the character's
 * record, for blendshapes, textures, colours, hair and stencils. MakePicker sets the type, options
 * and label but leaves the initialization to the test, because the picker's property, slot or
 * stencils and the recorded data must be ready before InitializeUIElement. Choices go in through
 * setOption or the navigation calls and are read back from the record. Initialization and refresh
 * work the other way, finding the index from what is recorded.
 */
#include "customizer/ui/option_picker.h"

#include "customizer/ui/widget_fixture.h"

namespace riposte::customizer::test {
namespace {

class OptionPickerTest : public WidgetFixture {
protected:
    OptionPickerTest() {
        m_Customizer.StoredCharacterData.emplace();
        Start();
    }
    Option_Picker& MakePicker(Option_Picker::Type type, std::vector<Tailor_Property> options) {
        auto& picker = AddElement<Option_Picker>();
        picker.CustomizationType = type;
        picker.Options = std::move(options);
        picker.OptionText = m_PanelObject.GetWorld()
                                .CreateObject("Text", &picker.GetTransform())
                                .AddComponent<runtime::Text>();
        return picker;
    }
    // Returns -1 when nothing is recorded under the name, so a check for 0.0 also proves that the
    // entry exists.
    float Recorded(const std::string& name) {
        for (const Tailor_Property& entry : Record().Blendshapes)
            if (entry.propertyName == name) return entry.floatValue;
        return -1.0f;
    }
};

TEST_F(OptionPickerTest, OneOfSeveralBlendshapesRecordsOnlyTheChosenOne) {
    auto& picker = MakePicker(
        Option_Picker::Type::Blendshape,
        {Property("shape_1"), Property("shape_2"), Property("shape_3"), Property("shape_4")});
    picker.InitializeUIElement(m_Customizer, m_Panel);
    // The options exclude each other: choosing one records 1 for it and an explicit 0 for the
    // other three.
    picker.setOption(1);
    EXPECT_EQ(Recorded("shape_1"), 0.0f);
    EXPECT_EQ(Recorded("shape_2"), 1.0f);
    EXPECT_EQ(Recorded("shape_3"), 0.0f);
    EXPECT_EQ(Recorded("shape_4"), 0.0f);
    picker.setOption(2);
    EXPECT_EQ(Recorded("shape_2"), 0.0f);
    EXPECT_EQ(Recorded("shape_3"), 1.0f);
    // The label counts from one, so index 2 of four options reads "3/4".
    EXPECT_EQ(picker.OptionText->GetText(), "3/4");
    // A refresh finds the option whose recorded blendshape is set.
    picker.setOption(0);
    picker.setOption(3);
    // The record now holds 1 for shape_4 and 0 for the rest, which leads the refresh to index 3.
    picker.RefreshUIElement();
    EXPECT_EQ(picker.NavIndex(), 3);
}

TEST_F(OptionPickerTest, NavigationWraps) {
    auto& picker = MakePicker(Option_Picker::Type::Blendshape,
                              {Property("shape_1"), Property("shape_2"), Property("shape_3")});
    picker.InitializeUIElement(m_Customizer, m_Panel);
    // With three options, a step left from index 0 lands on 2, and a step right from there returns
    // to 0.
    picker.navLeft();
    EXPECT_EQ(picker.NavIndex(), 2);
    picker.navRight();
    EXPECT_EQ(picker.NavIndex(), 0);
}

TEST_F(OptionPickerTest, CommaSeparatedTextureOptionRecordsOneEntryPerMesh) {
    // The options take the picker's names and tags when initialized; they differ in textures.
    Tailor_Property option;
    option.stringValue = "T_Skin_Head_02,T_Skin_Body_02";
    auto& picker = MakePicker(Option_Picker::Type::Texture, {option});
    // The comma lists pair up by position: the first texture goes to the first name and "Head",
    // the second to the second name and "Body". The single material index 0 serves both.
    picker.Property = Property("_Color_Map,_Color_Map", 0, "Head,Body");
    picker.InitializeUIElement(m_Customizer, m_Panel);
    picker.setOption(0);
    const auto& textures = Record().TextureProperties;
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0].meshTag, "Head");
    EXPECT_EQ(textures[0].stringValue, "T_Skin_Head_02");
    EXPECT_EQ(textures[1].meshTag, "Body");
    EXPECT_EQ(textures[1].stringValue, "T_Skin_Body_02");
    EXPECT_EQ(textures[1].propertyName, "_Color_Map");
    EXPECT_EQ(textures[1].materialIndex, 0);
}

TEST_F(OptionPickerTest, ColourSwatchMatchesWithinATenth) {
    Tailor_Property recorded = Property("_Eye_Color");
    recorded.colorValue = {0.5f, 0.5f, 0.5f, 1.0f};
    Record().ColorProperties.push_back(recorded);
    auto swatch = [](float r, float g, float b) {
        Tailor_Property option;
        option.colorValue = {r, g, b, 1.0f};
        return option;
    };
    // Against the recorded grey of 0.5, the first swatch is a full tenth off in red and does not
    // match, the second is 0.4 off, and the third is 0.05 off in red and green. That makes index 2
    // the current option.
    auto& picker = MakePicker(
        Option_Picker::Type::Color,
        {swatch(0.6f, 0.5f, 0.5f), swatch(0.9f, 0.9f, 0.9f), swatch(0.55f, 0.45f, 0.5f)});
    picker.Property = Property("_Eye_Color");
    picker.InitializeUIElement(m_Customizer, m_Panel);
    EXPECT_EQ(picker.NavIndex(), 2);
    EXPECT_EQ(picker.OptionText->GetText(), "3/3");
    // The options took the picker's identity, so choosing one records the picker's property.
    picker.setOption(1);
    // Entry 0 is the one recorded at the start, so the choice overwrites it.
    EXPECT_FLOAT_EQ(Record().ColorProperties[0].colorValue.r, 0.9f);
}

TEST_F(OptionPickerTest, HairPickerShowsAndSetsTheSlotsHairstyle) {
    auto table = std::make_shared<scrObj_Hair>();
    table->Hairstyles.resize(2);
    table->Hairstyles[0].Name = "Short";
    table->Hairstyles[1].Name = "Long";
    m_Customizer.HairTables = {table};
    // The fixture has already started the customizer, so it is initialized again now that a hair
    // table is set. The recorded hairstyle is written afterwards, in time for the picker to read
    // it.
    m_Customizer.Initialize();
    Record().HairNames = {"Long"};
    // A hair picker needs no options of its own: its two choices come from the table, and "Long"
    // is the second. A step right from there wraps to "Short".
    auto& picker = MakePicker(Option_Picker::Type::Hair, {});
    picker.InitializeUIElement(m_Customizer, m_Panel);
    EXPECT_EQ(picker.NavIndex(), 1);
    EXPECT_EQ(picker.OptionText->GetText(), "2/2");
    picker.navRight();
    EXPECT_EQ(Record().HairNames[0], "Short");
}

TEST_F(OptionPickerTest, StencilRecordsItsTextureAndSixFloats) {
    auto& picker = MakePicker(Option_Picker::Type::Stencil, {});
    picker.Property = Property("_Decal", 0, "Body");
    // This stencil keeps its defaults and has no texture, so it stands for the undecorated choice.
    Tailor_Stencil plain;
    Tailor_Stencil tattoo;
    tattoo.texture = std::make_shared<runtime::Texture>("Tattoo");
    tattoo.scaleX = 2.0f;
    tattoo.tintable = true;
    picker.stencilOptions = {plain, tattoo};
    picker.InitializeUIElement(m_Customizer, m_Panel);
    picker.setOption(1);
    ASSERT_EQ(Record().TextureProperties.size(), 1u);
    EXPECT_EQ(Record().TextureProperties[0].stringValue, "Tattoo");
    EXPECT_EQ(Record().TextureProperties[0].meshTag, "Body");
    const auto& floats = Record().FloatProperties;
    ASSERT_EQ(floats.size(), 6u);
    // Each float is named after the picker's property plus a suffix, as in "_Decal" with
    // "_Scale_X". The flag for tinting is stored as a float too, with true as 1.
    EXPECT_EQ(floats[2].propertyName, "_Decal_Scale_X");
    EXPECT_FLOAT_EQ(floats[2].floatValue, 2.0f);
    EXPECT_EQ(floats[5].propertyName, "_Decal_Tintable");
    EXPECT_FLOAT_EQ(floats[5].floatValue, 1.0f);
    // Both stencils must be recognizable from the record alone, the one without a texture as index
    // 0 and the tattoo as index 1.
    picker.setOption(0);
    picker.RefreshUIElement();
    EXPECT_EQ(picker.NavIndex(), 0);
    picker.setOption(1);
    picker.RefreshUIElement();
    EXPECT_EQ(picker.NavIndex(), 1);
}

TEST_F(OptionPickerTest, HairPickerWithoutATableRemovesItself) {
    auto& picker = MakePicker(Option_Picker::Type::Hair, {});
    picker.Slot = 0;
    picker.InitializeUIElement(m_Customizer, m_Panel);
    // With no table for its slot the picker destroys its own object during initialization. A null
    // table, in the next test, leaves it in place.
    EXPECT_TRUE(picker.GetSceneObject().IsDestroyed());
}

// A slot whose hair table is missing (a null entry): the picker does nothing, and says so once
// however often it refreshes.
TEST_F(OptionPickerTest, HairPickerOfAMissingTableDoesNothingAndLogsOnce) {
    m_Customizer.HairTables = {nullptr};
    m_Customizer.Initialize();
    auto& picker = MakePicker(Option_Picker::Type::Hair, {});
    picker.Slot = 0;
    picker.InitializeUIElement(m_Customizer, m_Panel);
    picker.RefreshUIElement();
    // This has to be a copy: a reference would follow any change made by navRight, and the
    // comparison could not fail.
    const std::vector<std::string> before = Record().HairNames;
    picker.navRight();
    EXPECT_EQ(Record().HairNames, before);
    EXPECT_FALSE(picker.GetSceneObject().IsDestroyed());
    EXPECT_EQ(m_World.GetLog().Entries().size(), 1u);
    EXPECT_TRUE(m_World.GetLog().Contains(runtime::LogLevel::Error, "Hair table 0 is missing"));
}

}  // namespace
}  // namespace riposte::customizer::test
