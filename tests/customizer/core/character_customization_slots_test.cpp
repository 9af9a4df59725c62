/*
 * Checks what putting a hairstyle or an apparel item into a slot does to the scene, the skin and
 * head materials, and the stored character record. The fixture constructor fills one table of each
 * kind, registers the textures that are looked up by name, hands the tables to the customizer and
 * calls Start last. Tests then call setHair(item, slot) or setApparel(item, slot, variant) and
 * look up the resulting object by its item name. The customizer writes back into the tables'
 * properties, so the outcome of a call can depend on the calls before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "customizer/body_fixture.h"
#include "customizer/core/blendshape_manager.h"
#include "customizer/core/character_customization.h"
#include "customizer/rig/copy_pose.h"

namespace riposte::customizer::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// One hair table (slot 0) and one apparel table (slot 0) of items fitted to the body; the skin
// properties they write live on the body's first material slot.
class SlotsTest : public BodyFixture {
protected:
    SlotsTest() {
        m_Hair->SkinShadowMapProperty = Property("_Hair_Shadow", 0, "Body");
        m_Hair->HairTintProperty = Property("_Hair_Tint");
        m_Hair->HairTintProperty.colorValue = runtime::Color::YELLOW;
        // Tests choose hairstyles by position, so the order matters: 0 has no object or shadow
        // map, 1 has both, 2 keeps its own skeleton because its last flag is true, and 3 carries
        // two meshes.
        m_Hair->Hairstyles = {Hairstyle{"Bald", nullptr, nullptr, false},
                              Hairstyle{"Bun", Item("Bun", {.lod = true}), m_BunShadow, false},
                              Hairstyle{"Braid", Item("Braid"), nullptr, true},
                              Hairstyle{"Twins", Item("Twins", {.meshes = 2}), nullptr, false}};

        m_Apparel->SkinMaskProperty = Property("_Skin_Mask", 0, "Body");
        // This is the mask name an item without a mask falls back to, until an item with one
        // replaces it.
        m_Apparel->SkinMaskProperty.stringValue = "T_Mask_None";
        // Items are addressed by position too, from 0 for None to 4 for Sandals. Each one is
        // filled in before the next emplace_back, since growing the list can invalidate the
        // reference.
        Apparel& none = m_Apparel->Items.emplace_back();
        none.Name = "None";
        none.NeckShrink = -1.0f;
        Apparel& shirt = m_Apparel->Items.emplace_back();
        shirt.Name = "Shirt";
        shirt.Mesh = Item("Shirt", {.materials = 2});
        shirt.Mask = m_ShirtMask;
        shirt.NeckShrink = 25.0f;
        shirt.Materials = {
            Collection({runtime::Color::RED, runtime::Color::GREEN, runtime::Color::BLUE}),
            Collection({runtime::Color::CYAN})};
        // Only the second definition gets a print, so one shirt shows both the print and its
        // fallback.
        shirt.Materials[0].MaterialDefinitions[1].Print = m_StarPrint;
        Apparel& coat = m_Apparel->Items.emplace_back();
        coat.Name = "Coat";
        coat.Mesh = Item("Coat", {.materials = 4});
        coat.Materials = {Collection({runtime::Color::RED, runtime::Color::GREEN})};
        coat.NeckShrink = -1.0f;
        Apparel& boots = m_Apparel->Items.emplace_back();
        boots.Name = "Boots";
        // The values are height offset, foot rotation and ball rotation in that order. Height 0 is
        // the lowest that still sends the posture; Sandals keeps the default of -1, which does
        // not.
        boots.FootOffset = FootOffset{0.0f, 10.0f, 20.0f};
        boots.NeckShrink = -1.0f;
        Apparel& sandals = m_Apparel->Items.emplace_back();
        sandals.Name = "Sandals";
        sandals.NeckShrink = -1.0f;

        // These three are found by name at run time: the print fallback, the table's initial mask,
        // and the shirt's mask once its name has been written into the table.
        m_World.Resources().Add("T_Transparent", m_Transparent);
        m_World.Resources().Add("T_Mask_None", m_NoMask);
        m_World.Resources().Add("T_Mask_Shirt", m_ShirtMask);
        m_Customizer.HairTables = {m_Hair};
        m_Customizer.ApparelTables = {m_Apparel};
        Start();
    }

    // A material variant tinting each slot k with MainTint tints[k] (TintR, TintG, TintB white,
    // black and grey), without a print.
    static Tailor_Apparel_Material_Collection Collection(const std::vector<runtime::Color>& tints) {
        Tailor_Apparel_Material_Collection collection;
        for (const runtime::Color& tint : tints) {
            // The order is positional: main tint, then R, G and B, then the print. The null print
            // is what brings in the transparent texture.
            collection.MaterialDefinitions.push_back({tint, runtime::Color::WHITE,
                                                      runtime::Color::BLACK, runtime::Color::GRAY,
                                                      nullptr});
        }
        return collection;
    }
    // Returns a reference, so a test can plant a value here before a call as well as read what the
    // call wrote.
    runtime::Material& Skin() { return MaterialOf(m_Body, 0); }

    // The customizer shares these tables with the fixture, which lets tests see the property names
    // it changes.
    std::shared_ptr<scrObj_Hair> m_Hair = std::make_shared<scrObj_Hair>();
    std::shared_ptr<scrObj_Apparel> m_Apparel = std::make_shared<scrObj_Apparel>();
    std::shared_ptr<runtime::Texture> m_BunShadow = std::make_shared<runtime::Texture>("T_Bun");
    std::shared_ptr<runtime::Texture> m_ShirtMask =
        std::make_shared<runtime::Texture>("T_Mask_Shirt");
    std::shared_ptr<runtime::Texture> m_NoMask = std::make_shared<runtime::Texture>("T_Mask_None");
    std::shared_ptr<runtime::Texture> m_StarPrint = std::make_shared<runtime::Texture>("T_Star");
    std::shared_ptr<runtime::Texture> m_Transparent =
        std::make_shared<runtime::Texture>("T_Transparent");
};

TEST_F(SlotsTest, SettingASlotTwiceLeavesExactlyOneObjectInIt) {
    m_Customizer.setHair(1, 0);
    const runtime::Ref<runtime::SceneObject> first = Placed("Bun");
    ASSERT_TRUE(first);
    m_Customizer.setHair(1, 0);
    // The Ref turns false once its object is destroyed, so choosing the same item again rebuilds
    // it rather than keeping the old object.
    EXPECT_FALSE(first);
    EXPECT_EQ(PlacedCount("Bun"), 1);
    m_Customizer.setHair(2, 0);
    EXPECT_EQ(PlacedCount("Bun"), 0);
    EXPECT_EQ(PlacedCount("Braid"), 1);
    // One name after three calls: the slot's entry in the record is replaced, not appended to.
    EXPECT_THAT(m_Customizer.StoredCharacterData->HairNames, ElementsAre("Braid"));
}

TEST_F(SlotsTest, ANewItemTakesTheStoredBlendshapesButNotTheBodyShapingKeys) {
    // Both shapes are set before the item exists, so the item has to pick them up when it is
    // placed. The stored 0.4 becomes weight 40 on the item's prefixed shape, while the height
    // shape stays at 0 instead of 50.
    m_Customizer.setBlendshapeByName("mod_jaw_width", 0.4f, true);
    m_Customizer.setBlendshapeByName("BodyCustomization_Height", 0.5f, true);
    m_Customizer.setHair(1, 0);
    runtime::SkinnedMeshRenderer& mesh = MeshOf(*Placed("Bun"));
    EXPECT_NE(mesh.GetSceneObject().GetComponent<BlendshapeManager>(), nullptr);
    EXPECT_FLOAT_EQ(Weight(mesh, "Item.mod_jaw_width"), 40.0f);
    EXPECT_EQ(Weight(mesh, "BodyCustomization_Height"), 0.0f);
}

TEST_F(SlotsTest, AnItemIsBoundToTheBodysSkeletonByBoneNameAndLosesItsOwn) {
    m_Customizer.setHair(1, 0);
    runtime::SceneObject& bun = *Placed("Bun");
    const runtime::SkinnedMeshRenderer& mesh = MeshOf(bun);
    // Bones without a counterpart stay as null entries instead of being dropped. Skin weights
    // refer to bones by index, so removing one would shift the bones after it onto the wrong
    // vertices.
    ASSERT_EQ(mesh.GetBoneCount(), 5);
    EXPECT_EQ(mesh.GetBone(0), &BodyBone("Root"));
    EXPECT_EQ(mesh.GetBone(1), &BodyBone("pelvis"));
    EXPECT_EQ(mesh.GetBone(2), &BodyBone("head"));
    EXPECT_EQ(mesh.GetBone(3), nullptr);  // the body has no "ponytail"
    EXPECT_EQ(mesh.GetBone(4), nullptr);
    EXPECT_EQ(mesh.GetRootBone(), &BodyBone("Root"));
    EXPECT_EQ(mesh.GetLocalBounds(), BodyBounds());
    EXPECT_EQ(bun.GetTransform().Find("Root"), nullptr);
}

// The item's skeleton has to outlast the rebinding of both meshes: if it went after the first, the
// second would have no bone names left to match.
TEST_F(SlotsTest, MeshesSharingOneSkeletonAllFindTheirBodyBones) {
    m_Customizer.setHair(3, 0);
    runtime::SceneObject& twins = *Placed("Twins");
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        const runtime::SkinnedMeshRenderer& mesh = MeshOf(twins, index);
        EXPECT_EQ(mesh.GetBone(2), &BodyBone("head"));
        EXPECT_EQ(mesh.GetRootBone(), &BodyBone("Root"));
    }
}

TEST_F(SlotsTest, TheLevelOfDetailGroupIsRefittedToTheBody) {
    m_Customizer.setHair(1, 0);
    const auto& group = *Placed("Bun")->GetComponent<runtime::LODGroup>();
    EXPECT_EQ(group.GetSize(), 0.5f);
    // Only the height of the reference point is compared, with a small tolerance for float
    // rounding.
    EXPECT_NEAR(group.GetLocalReferencePoint().y, BodyBounds().center.y, 1e-6f);
}

TEST_F(SlotsTest, ACopyPoseItemKeepsItsOwnSkeleton) {
    m_Customizer.setHair(2, 0);
    runtime::SceneObject& braid = *Placed("Braid");
    EXPECT_NE(braid.GetComponent<CopyPose>(), nullptr);
    runtime::Transform* ownRoot = braid.GetTransform().Find("Root");
    // Without this check a missing root would let the comparison below pass as null against null.
    ASSERT_NE(ownRoot, nullptr);
    EXPECT_EQ(MeshOf(braid).GetRootBone(), ownRoot);
}

TEST_F(SlotsTest, HairWritesItsShadowMapWhenItHasOneAndTheTintOnEveryChange) {
    m_Customizer.setHair(1, 0);
    EXPECT_EQ(Skin().GetTexture("_Hair_Shadow"), m_BunShadow);
    EXPECT_EQ(m_Hair->SkinShadowMapProperty.stringValue, "T_Bun");
    EXPECT_EQ(MaterialOf(m_Head).GetColor("_Hair_Tint"), runtime::Color::YELLOW);

    // Planting black shows that the yellow read below comes from the second setHair and is not
    // left over from the first. The shadow map gets no such rewrite, so Bun's stays on the skin.
    MaterialOf(m_Head).SetColor("_Hair_Tint", runtime::Color::BLACK);
    m_Customizer.setHair(0, 0);  // bald: no shadow map, no object
    EXPECT_EQ(Skin().GetTexture("_Hair_Shadow"), m_BunShadow);
    EXPECT_EQ(MaterialOf(m_Head).GetColor("_Hair_Tint"), runtime::Color::YELLOW);
    EXPECT_EQ(PlacedCount("Bun"), 0);
}

// The number of tinted slots is the smaller of the two counts: min(3, 2) = 2 for Shirt, leaving
// none over, and min(2, 4) = 2 for Coat, leaving 4 - 2 = 2 untouched.
TEST_F(SlotsTest, TintsTheSlotsThatBothTheVariantAndTheRendererHave) {
    struct Case {
        int item;
        int tinted;
        int untouched;
    };
    // Shirt: three definitions on two materials; Coat: two definitions on four materials.
    for (const Case& c : {Case{1, 2, 0}, Case{2, 2, 2}}) {
        SCOPED_TRACE(c.item);
        m_Customizer.setApparel(c.item, 0, 0);
        runtime::SceneObject& item =
            *Placed(m_Apparel->Items[static_cast<std::size_t>(c.item)].Name);
        runtime::SkinnedMeshRenderer& mesh = MeshOf(item);
        ASSERT_EQ(mesh.GetMaterialCount(), c.tinted + c.untouched);
        const runtime::Color tints[] = {runtime::Color::RED, runtime::Color::GREEN};
        for (int k = 0; k < c.tinted; ++k) {
            runtime::Material& material = MaterialOf(mesh, k);
            EXPECT_EQ(material.GetColor("_Tint"), tints[k]);
            EXPECT_EQ(material.GetColor("_Tint_R"), runtime::Color::WHITE);
            EXPECT_EQ(material.GetColor("_Tint_G"), runtime::Color::BLACK);
            EXPECT_EQ(material.GetColor("_Tint_B"), runtime::Color::GRAY);
        }
        for (int k = c.tinted; k < c.tinted + c.untouched; ++k) {
            // Untouched means the property was not written at all, so not even the transparent
            // print may appear here.
            EXPECT_FALSE(MaterialOf(mesh, k).HasProperty("_Tint"));
            EXPECT_FALSE(MaterialOf(mesh, k).HasProperty("_Print"));
        }
    }
}

TEST_F(SlotsTest, ADefinitionWithoutAPrintGetsTheTransparentOne) {
    m_Customizer.setApparel(1, 0, 0);
    runtime::SkinnedMeshRenderer& mesh = MeshOf(*Placed("Shirt"));
    EXPECT_EQ(MaterialOf(mesh, 0).GetTexture("_Print"), m_Transparent);
    EXPECT_EQ(MaterialOf(mesh, 1).GetTexture("_Print"), m_StarPrint);
}

TEST_F(SlotsTest, AVariantTheItemLacksPlacesItUntintedAndIsStillRecorded) {
    // Shirt has variants 0 and 1. Index 5 is recorded as given, neither clamped nor reset.
    m_Customizer.setApparel(1, 0, 5);
    EXPECT_FALSE(MaterialOf(MeshOf(*Placed("Shirt")), 0).HasProperty("_Tint"));
    EXPECT_THAT(m_Customizer.StoredCharacterData->ApparelMaterials, ElementsAre(5));
}

TEST_F(SlotsTest, AnItemWithoutObjectOrMaskClearsTheSlotAndWritesTheMaskTheTableNames) {
    // Coat goes first because it has no mask and so leaves the table naming T_Mask_None; after
    // Shirt the same call would load the shirt's mask.
    m_Customizer.setApparel(2, 0, 0);
    ASSERT_EQ(PlacedCount("Coat"), 1);
    m_Customizer.setApparel(0, 0, 0);
    EXPECT_EQ(PlacedCount("Coat"), 0);
    EXPECT_EQ(Skin().GetTexture("_Skin_Mask"), m_NoMask);
    EXPECT_THAT(m_Customizer.StoredCharacterData->ApparelNames, ElementsAre("None"));
}

TEST_F(SlotsTest, AMasksNameSticksInTheTablesMaskProperty) {
    m_Customizer.setApparel(1, 0, 0);
    EXPECT_EQ(Skin().GetTexture("_Skin_Mask"), m_ShirtMask);
    EXPECT_EQ(m_Apparel->SkinMaskProperty.stringValue, "T_Mask_Shirt");

    // Resetting the skin by hand means the shirt's mask can only return through the name kept in
    // the table.
    Skin().SetTexture("_Skin_Mask", m_NoMask);
    m_Customizer.setApparel(0, 0, 0);  // no mask of its own: the shirt's is loaded by name
    EXPECT_EQ(Skin().GetTexture("_Skin_Mask"), m_ShirtMask);
}

TEST_F(SlotsTest, NeckShrinkIsWrittenInHundredthsToTheHeadOnly) {
    m_Customizer.setApparel(1, 0, 0);
    // Shirt's 25 is divided by 100, giving 0.25.
    EXPECT_FLOAT_EQ(MaterialOf(m_Head).GetFloat("_Neck_Shrink"), 0.25f);
    EXPECT_EQ(Skin().GetFloat("_Neck_Shrink"), 0.0f);

    // 0.7 matches neither Shirt's 0.25 nor a converted -1, so finding it unchanged proves that
    // nothing was written.
    MaterialOf(m_Head).SetFloat("_Neck_Shrink", 0.7f);
    m_Customizer.setApparel(2, 0, 0);  // NeckShrink -1 leaves the neck alone
    EXPECT_EQ(MaterialOf(m_Head).GetFloat("_Neck_Shrink"), 0.7f);
}

TEST_F(SlotsTest, OnlyAnItemWithAHeightOffsetOfZeroOrMoreSendsItsFootPosture) {
    // The recorder has to be under the character before the item is set, as it notes the calls it
    // receives in order.
    auto& body =
        m_World.CreateObject("Rig", &m_Character.GetTransform()).AddComponent<RecordingBody>();
    m_Customizer.setApparel(3, 0, 0);
    EXPECT_THAT(body.calls, ElementsAre(Pair("BodyCustomization_FootRotation", 10.0f),
                                        Pair("BodyCustomization_BallRotation", 20.0f),
                                        Pair("BodyCustomization_HeightOffset", 0.0f)));
    m_Customizer.setApparel(4, 0, 0);  // HeightOffset -1
    EXPECT_EQ(body.calls.size(), 3u);
    // The posture goes to the body without entering the stored blendshapes, so it stays out of the
    // character's record.
    EXPECT_TRUE(m_Customizer.StoredCharacterData->Blendshapes.empty());
}

}  // namespace
}  // namespace riposte::customizer::test
