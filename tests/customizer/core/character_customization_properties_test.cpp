/*
 * Exercises how a character turns property requests into renderer state: blendshape weights,
 * material values, textures, hover highlights and the set-up done at start. Each test calls the
 * customizer and then reads the result back from the body, head or eye renderer. A save flag
 * decides whether a change also enters StoredCharacterData, which stays unset until something is
 * recorded. PropertiesTest starts the character in its constructor, while InitializeTest leaves
 * Start to each test so that the scene can be altered first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "customizer/character_fixture.h"
#include "customizer/core/blendshape_manager.h"
#include "customizer/core/character_customization.h"
#include "customizer/core/delete_on_start.h"

namespace riposte::customizer::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class PropertiesTest : public CharacterFixture {
protected:
    PropertiesTest() {
        // Held from before Start, so that a test can check that changes land on the renderer's own
        // instance and leave this shared material untouched.
        m_SharedSkin = m_Body.GetSharedMaterial(0);
        Start();
    }

    // Which of the character's materials (by name) `materials` lists, in order.
    static std::vector<std::string> Names(
        const std::vector<std::shared_ptr<runtime::Material>>& materials) {
        std::vector<std::string> names;
        for (const auto& material : materials)
            names.push_back(material->GetName());
        return names;
    }
    // The hovered region reaches the shader as a float index, so the highlight is read back from
    // the material of one slot.
    float Hover(runtime::Renderer& renderer, int slot = 0) {
        return MaterialOf(renderer, slot).GetFloat("_HoverSamplePoint");
    }

    std::shared_ptr<runtime::Material> m_SharedSkin;
};

TEST_F(PropertiesTest, ABlendshapeValueIsSetAsAWeightOnEveryMeshThatMapsIt) {
    // Values run from 0 to 1 while mesh weights are percentages, so 0.35 becomes 35 and 0.8
    // becomes 80. The name is given without the mesh's prefix: mod_nose_size reaches
    // Face.mod_nose_size.
    m_Customizer.setBlendshapeByName("mod_nose_size", 0.35f, false);
    m_Customizer.setBlendshapeByName("mod_neck_fat", 0.8f, false);
    m_Customizer.setBlendshapeByName("mod_unknown", 1.0f, false);

    EXPECT_FLOAT_EQ(Weight(m_Head, "Face.mod_nose_size"), 35.0f);
    EXPECT_FLOAT_EQ(Weight(m_Head, "Face.mod_jaw_width"), 0.0f);
    EXPECT_FLOAT_EQ(Weight(m_Body, "Body.mod_neck_fat"), 80.0f);
    EXPECT_FALSE(m_Customizer.StoredCharacterData);  // nothing recorded without save
}

TEST_F(PropertiesTest, RecordingKeepsOneBlendshapeEntryPerName) {
    m_Customizer.setBlendshapeByName("mod_nose_size", 0.2f, true);
    m_Customizer.setBlendshapeByName("BodyCustomization_Height", 0.4f, true);
    m_Customizer.setBlendshapeByName("mod_nose_size", 0.6f, true);
    // An empty name is not recorded. Of the four calls only two entries remain, because the second
    // mod_nose_size overwrote the first at index 0, turning 0.2 into 0.6.
    m_Customizer.setBlendshapeByName("", 1.0f, true);

    ASSERT_TRUE(m_Customizer.StoredCharacterData);
    const auto& shapes = m_Customizer.StoredCharacterData->Blendshapes;
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].propertyName, "mod_nose_size");
    EXPECT_EQ(shapes[0].floatValue, 0.6f);
    EXPECT_EQ(shapes[1].propertyName, "BodyCustomization_Height");
    // A blendshape entry addresses no material slot and no single mesh, so it carries -1 and an
    // empty tag.
    for (const Tailor_Property& shape : shapes) {
        EXPECT_EQ(shape.materialIndex, -1);
        EXPECT_EQ(shape.meshTag, "");
    }
}

TEST_F(PropertiesTest, BodyShapingKeysGoToTheBodyAndNeverToAMeshBlendshape) {
    // The value is recorded even though nothing can receive it yet. It must still be 0.7 at the
    // end, because the later calls do not save.
    m_Customizer.setBlendshapeByName("BodyCustomization_Height", 0.7f, true);  // no body yet
    auto& body =
        m_World.CreateObject("Rig", &m_Character.GetTransform()).AddComponent<RecordingBody>();
    m_Customizer.setBlendshapeByName("BodyCustomization_Height", 0.5f, false);
    // Passed on as given, without scaling to a percentage: 12 arrives as 12. It adds nothing to
    // the record either, whose size stays 1.
    m_Customizer.setBodyCustomization("BodyCustomization_FootRotation", 12.0f);

    // The mesh weight of the same name has to stay at 0, as the key is routed to the body
    // component instead.
    EXPECT_FLOAT_EQ(Weight(m_Body, "Body.BodyCustomization_Height"), 0.0f);
    EXPECT_THAT(body.calls, ElementsAre(Pair("BodyCustomization_Height", 0.5f),
                                        Pair("BodyCustomization_FootRotation", 12.0f)));
    ASSERT_EQ(m_Customizer.StoredCharacterData->Blendshapes.size(), 1u);
    EXPECT_EQ(m_Customizer.StoredCharacterData->Blendshapes[0].floatValue, 0.7f);
}

TEST_F(PropertiesTest, RelevantMaterialsAreTheRenderersOwnInstancesOfTheAddressedSlots) {
    struct Case {
        int materialIndex;
        const char* meshTag;
        std::vector<std::string> names;
    };
    // Index -1 stands for every slot and an empty tag for every renderer. A renderer without the
    // asked slot is skipped: {1, ""} gives only the nails, since head and eyes have one material
    // each. Other negative numbers are no wildcard, so -2 matches nothing.
    const Case cases[] = {
        {-1, "", {"Skin (Instance)", "Nails (Instance)", "Face (Instance)", "Eye (Instance)"}},
        {0, "", {"Skin (Instance)", "Face (Instance)", "Eye (Instance)"}},
        {1, "", {"Nails (Instance)"}},
        {2, "", {}},
        {-2, "", {}},
        {-1, "Head", {"Face (Instance)"}},
        {1, "Head", {}},
        {0, "Body", {"Skin (Instance)"}},
        {-1, "Tail", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.materialIndex) + " " + c.meshTag);
        EXPECT_EQ(Names(m_Customizer.getRelevantMaterials(c.materialIndex, c.meshTag)), c.names);
    }
    EXPECT_EQ(m_Customizer.getMeshByTag("Head").size(), 1u);
    // The empty tag is a wildcard for getRelevantMaterials only; looking up meshes by it finds
    // none.
    EXPECT_TRUE(m_Customizer.getMeshByTag("").empty());
}

TEST_F(PropertiesTest, FloatAndColourPropertiesChangeOnlyThisCharactersMaterialsThatHaveThem) {
    // Without a slot or tag the property reaches the skin on both body and head. The tint below is
    // addressed to slot 1 of the body, so slot 0 stays white.
    Tailor_Property freckles = Property("_Freckles_Strength");
    freckles.floatValue = 0.4f;
    m_Customizer.setFloatProperty(freckles, false);
    Tailor_Property tint = Property("_Skin_Tint", 1, "Body");
    tint.colorValue = runtime::Color::RED;
    m_Customizer.setColorProperty(tint, false);

    EXPECT_EQ(MaterialOf(m_Body, 0).GetFloat("_Freckles_Strength"), 0.4f);
    EXPECT_EQ(MaterialOf(m_Head).GetFloat("_Freckles_Strength"), 0.4f);
    // Setting a float must not create it on a material whose shader lacks it.
    EXPECT_FALSE(MaterialOf(m_Eyes).HasProperty("_Freckles_Strength"));
    EXPECT_EQ(MaterialOf(m_Body, 1).GetColor("_Skin_Tint"), runtime::Color::RED);
    EXPECT_EQ(MaterialOf(m_Body, 0).GetColor("_Skin_Tint"), runtime::Color::WHITE);
    // The write went to the renderer's instance, so anything else that uses the shared material
    // still sees 0.
    EXPECT_EQ(m_SharedSkin->GetFloat("_Freckles_Strength"), 0.0f);
    EXPECT_FALSE(m_Customizer.StoredCharacterData);
}

TEST_F(PropertiesTest, ASlotBeyondARenderersCountSetsNothingOnIt) {
    // Slot 1 exists on the body but not on the head, so only the nails take 1.0. Slot 2 exists on
    // neither. Clamping it to the last slot would show up as 2.0 on the nails.
    Tailor_Property freckles = Property("_Freckles_Strength", 1);
    freckles.floatValue = 1.0f;
    m_Customizer.setFloatProperty(freckles, false);
    freckles.materialIndex = 2;
    freckles.floatValue = 2.0f;
    m_Customizer.setFloatProperty(freckles, false);

    EXPECT_EQ(MaterialOf(m_Body, 0).GetFloat("_Freckles_Strength"), 0.0f);
    EXPECT_EQ(MaterialOf(m_Body, 1).GetFloat("_Freckles_Strength"), 1.0f);
    EXPECT_EQ(MaterialOf(m_Head).GetFloat("_Freckles_Strength"), 0.0f);
}

TEST_F(PropertiesTest, TexturesComeFromTheCallerOrAreLoadedByName) {
    auto given = std::make_shared<runtime::Texture>("T_Skin_Head_02");
    auto stored = std::make_shared<runtime::Texture>("T_Skin_Head_01");
    m_World.Resources().Add("T_Skin_Head_01", stored);

    Tailor_Property map = Property("_Color_Map", 0, "Head");
    // A texture that is passed in wins over the name, and its own name is written back into map.
    // The recorded entry can therefore be loaded by name later.
    m_Customizer.setTextureProperty(map, true, given);
    EXPECT_EQ(map.stringValue, "T_Skin_Head_02");
    EXPECT_EQ(MaterialOf(m_Head).GetTexture("_Color_Map"), given);

    // A name that cannot be found keeps the texture already set instead of clearing it.
    map.stringValue = "T_Missing";
    m_Customizer.setTextureProperty(map, false, nullptr);
    EXPECT_EQ(MaterialOf(m_Head).GetTexture("_Color_Map"), given);

    map.stringValue = "T_Skin_Head_01";
    m_Customizer.setTextureProperty(map, true, nullptr);
    EXPECT_EQ(MaterialOf(m_Head).GetTexture("_Color_Map"), stored);
    EXPECT_EQ(MaterialOf(m_Body).GetTexture("_Color_Map"), nullptr);

    const auto& textures = m_Customizer.StoredCharacterData->TextureProperties;
    // Both recorded calls share name, slot and tag, so the second replaced the first. The failed
    // load between them was not asked to record.
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].stringValue, "T_Skin_Head_01");
}

TEST_F(PropertiesTest, RecordingReplacesTheEntryOfTheSameIdentityInPlace) {
    std::vector<Tailor_Property> list;
    // Name, slot and tag together form the identity, so the three _Skin_Tint entries stay
    // separate. Here -1 is compared as a plain value and does not match slot 0.
    const Tailor_Property entries[] = {
        Property("_Skin_Tint", 0, "Body"), Property("_Skin_Tint", 0, "Head"),
        Property("_Skin_Tint", -1, "Body"), Property("_Lips", 0, "Head")};
    for (const Tailor_Property& entry : entries)
        CharacterCustomization::saveProperty(list, entry);
    // Matches index 1 alone. Removing the old entry and appending the new one would also leave
    // four entries, but would move _Lips away from index 3.
    Tailor_Property again = Property("_Skin_Tint", 0, "Head");
    again.colorValue = runtime::Color::BLUE;
    CharacterCustomization::saveProperty(list, again);

    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].colorValue, runtime::Color::BLUE);
    EXPECT_EQ(list[3].propertyName, "_Lips");

    Tailor_Property found;
    int index = 0;
    EXPECT_TRUE(CharacterCustomization::findProperty(list, Property("_Skin_Tint", 0, "Head"), found,
                                                     index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(found.colorValue, runtime::Color::BLUE);
    // A miss still writes both outputs: index becomes -1 and found takes on the identity that was
    // searched for. Callers must go by the return value.
    const Tailor_Property absent = Property("_Skin_Tint", 1, "Head");
    EXPECT_FALSE(CharacterCustomization::findProperty(list, absent, found, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(found.HasSameIdentity(absent));
}

TEST_F(PropertiesTest, HoveringTheUpperTorsoLightsTheHeadWithItsOwnIndex) {
    // This region gives body and head different indices, 1 and 11, whereas the neck below gives
    // both 18.
    m_Customizer.OnPartHovered("collider_spine_05");
    EXPECT_EQ(Hover(m_Body, 0), 1.0f);
    EXPECT_EQ(Hover(m_Body, 1), 1.0f);
    EXPECT_EQ(Hover(m_Head), 11.0f);
    EXPECT_FALSE(MaterialOf(m_Eyes).HasProperty("_HoverSamplePoint"));

    m_Customizer.OnPartHovered("collider_neck_01");
    EXPECT_EQ(Hover(m_Body), 18.0f);
    EXPECT_EQ(Hover(m_Head), 18.0f);
}

TEST_F(PropertiesTest, HoveringTheSameRegionAgainWritesNothing) {
    m_Customizer.OnPartHovered("thigh_l");
    // No hover writes 99, so finding it afterwards proves that the second call was skipped. Left
    // and right thigh share index 6, with or without the collider_ prefix, so moving between them
    // is no change.
    MaterialOf(m_Body).SetFloat("_HoverSamplePoint", 99.0f);
    m_Customizer.OnPartHovered("collider_thigh_r");
    EXPECT_EQ(Hover(m_Body), 99.0f);
    EXPECT_EQ(Hover(m_Head), 6.0f);
}

TEST_F(PropertiesTest, HoveringNothingFirstMatchesTheStartingIndexAndWritesNothing) {
    // The remembered index starts at 0, which is also the index for no part, so the marker value
    // survives.
    MaterialOf(m_Body).SetFloat("_HoverSamplePoint", 99.0f);
    m_Customizer.OnPartHovered("");
    EXPECT_EQ(Hover(m_Body), 99.0f);
}

TEST_F(PropertiesTest, HoverIndicesFollowTheFirstMatchingRegion) {
    // An unknown part such as collider_tail falls back to 0. The empty name after it has the same
    // index, so that call changes nothing and the 0 simply remains.
    const std::pair<const char*, float> cases[] = {
        {"spine_03", 2},         {"pelvis", 3},
        {"lowerarm_l", 4},       {"upperarm_r", 5},
        {"calf_l", 7},           {"head", 8},
        {"collider_nose", 12},   {"collider_mouth", 13},
        {"collider_cheeks", 14}, {"collider_cheekbones", 15},
        {"collider_jaw", 16},    {"collider_chin", 17},
        {"collider_eye_l", 19},  {"collider_brow", 20},
        {"collider_tail", 0},    {"", 0},
    };
    m_Customizer.OnPartHovered("thigh");  // start from a region none of the cases has
    for (const auto& [part, index] : cases) {
        SCOPED_TRACE(part);
        m_Customizer.OnPartHovered(part);
        EXPECT_EQ(Hover(m_Body), index);
    }
}

TEST_F(PropertiesTest, ADragThatBeginsClearsTheHighlight) {
    m_Customizer.OnPartHovered("pelvis");
    // With both flags false the drag keeps the pelvis index 3; only the call that marks the
    // beginning resets it to 0.
    m_Customizer.OnPartDragged("pelvis", "pelvis", 1.0f, 0.0f, false, false);
    EXPECT_EQ(Hover(m_Body), 3.0f);
    m_Customizer.OnPartDragged("pelvis", "pelvis", 1.0f, 0.0f, true, false);
    EXPECT_EQ(Hover(m_Body), 0.0f);
}

class InitializeTest : public CharacterFixture {};

TEST_F(InitializeTest, StartPreparesEverySkinnedMeshAndDestroysMarkedObjects) {
    // An inactive head shows two things: Start activates it, and it is still found and prepared.
    m_Head.GetSceneObject().SetActive(false);
    runtime::SceneObject& stand = m_World.CreateObject("EditorStand", &m_Character.GetTransform());
    stand.AddComponent<DeleteOnStart>();
    // Start destroys the stand, so the plain reference must not be used afterwards. The Ref can be
    // tested and turns false.
    runtime::Ref<runtime::SceneObject> standRef(stand);
    m_Body.GetSceneObject().AddComponent<BlendshapeManager>();  // kept, not doubled

    Start();

    EXPECT_TRUE(m_Head.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(standRef);
    std::vector<BlendshapeManager*> managers;
    m_Character.GetComponentsInChildren(managers);
    // Two and not three: the body keeps the manager it already had, the head gains one and the
    // eyes get none.
    ASSERT_EQ(managers.size(), 2u);
    EXPECT_EQ(&managers[1]->GetSceneObject(), &m_Head.GetSceneObject());
    // The map is keyed by the name without its Face. prefix, which is what setBlendshapeByName is
    // given.
    EXPECT_EQ(managers[1]->NameToIndex.count("mod_nose_size"), 1u);
    EXPECT_EQ(m_Eyes.GetSceneObject().GetComponent<BlendshapeManager>(), nullptr);
    EXPECT_FALSE(MaterialOf(m_Body).IsKeywordEnabled("_CUSTOMIZATION"));
}

TEST_F(InitializeTest, WithAnInterfaceTheCustomizationKeywordIsEnabledWhereTheShaderHasIt) {
    // Only the presence of UI matters here, so the template has no build function.
    m_Customizer.UI = std::make_shared<runtime::ObjectTemplate>("CustomizerUI", nullptr);
    auto& lashes = m_World.CreateObject("Lashes", &m_Character.GetTransform())
                       .AddComponent<runtime::SkinnedMeshRenderer>();
    // Uses the eye shader to provide a renderer on which the keyword has to stay off.
    lashes.SetSharedMaterials({std::make_shared<runtime::Material>(MakeEyeShader(), "Lash")});
    // Taken before Start, because enabling the keyword on the shared material would affect
    // everything that uses it.
    const std::shared_ptr<runtime::Material> sharedSkin = m_Body.GetSharedMaterial(0);
    Start();

    EXPECT_TRUE(MaterialOf(m_Body, 0).IsKeywordEnabled("_CUSTOMIZATION"));
    EXPECT_TRUE(MaterialOf(m_Body, 1).IsKeywordEnabled("_CUSTOMIZATION"));
    EXPECT_TRUE(MaterialOf(m_Head).IsKeywordEnabled("_CUSTOMIZATION"));
    EXPECT_FALSE(MaterialOf(lashes).IsKeywordEnabled("_CUSTOMIZATION"));
    EXPECT_FALSE(sharedSkin->IsKeywordEnabled("_CUSTOMIZATION"));
}

}  // namespace
}  // namespace riposte::customizer::test
