/*
 * Writes customizer tables as JSON files into a temporary folder, loads them into the World's
 * assets and checks that the results work together on a character. Names tie the data together:
 * the preset names a hairstyle and an item, and those records name a mesh template and textures
 * among the World's resources. Types and resources must therefore be registered before the folder
 * is loaded, and the loaded tables handed to the customizer before a preset is applied. The second
 * test covers a name that cannot be resolved.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "customizer/character_fixture.h"
#include "customizer/customizer_types.h"
#include "customizer/randomizer/scr_obj_outfits_standard.h"
#include "customizer/randomizer/scr_obj_randomizer_standard.h"
#include "customizer/records/scr_obj_apparel.h"
#include "customizer/records/scr_obj_hair.h"
#include "customizer/records/scr_obj_presets.h"
#include "platform/runtime/assets/content_folder.h"
#include "platform/runtime/math/random.h"
#include "platform/runtime/resources/object_template.h"

namespace riposte::customizer::test {
namespace {

// A hair table, an apparel table, presets, an outfit table and a randomizer as a game ships
// them; meshes and textures are named resources of the World.
const std::pair<const char*, const char*> DOCUMENTS[] = {
    {"hair.json", R"({"type": "scrObj_Hair", "m_Name": "Hair",
        "Hairstyles": [{"Name": "Bald"},
                       {"Name": "Bun", "Mesh": "Bun", "ShadowMap": "T_Bun_Shadow"}],
        "SkinShadowMapProperty": {"propertyName": "_Hair_Shadow", "materialIndex": 0,
                                  "meshTag": "Body"},
        "HairTintProperty": {"propertyName": "_Hair_Tint"}})"},
    {"apparel.json", R"({"type": "scrObj_Apparel", "m_Name": "Tops", "Label": "Top",
        "Items": [{"Name": "Shirt", "Mask": "T_Mask_Shirt", "NeckShrink": -1,
                   "FootOffset": {"HeightOffset": -1},
                   "Materials": [{"Label": "Red", "MaterialDefinitions": [{"Print": null}]}]}],
        "SkinMaskProperty": {"propertyName": "_Skin_Mask", "materialIndex": 0, "meshTag": "Body"}})"},
    {"presets.json", R"({"type": "scrObj_Presets", "m_Name": "Presets",
        "Presets": [{"CharacterName": "Hero", "HairNames": ["Bun"], "ApparelNames": ["Shirt"],
                     "ApparelMaterials": [0]}]})"},
    {"outfits.json", R"({"type": "scrObj_Outfits_Standard", "m_Name": "Outfits",
        "Outfits": [{"OutfitName": "Casual",
                     "OutfitOptions": [{"DefaultName": "Shirt", "Options": ["Shirt"]}]}]})"},
    {"randomizer.json", R"({"type": "scrObj_Randomizer_Standard", "m_Name": "Randomizer",
        "hairBlacklistAsian": ["Bun"]})"},
};

// Adds a content folder holding DOCUMENTS to the character model. It is separate from the base
// fixture's folder, which holds the save file, so the loader reads only the documents put there.
class CustomizerContentTest : public CharacterFixture {
protected:
    CustomizerContentTest() {
        // The loader looks up each document's "type" here, so this has to come before any load.
        RegisterCustomizerTypes(m_World.Types());
        // The template builds nothing; it only has to exist under the name that the hairstyle's
        // "Mesh" field gives.
        m_World.Resources().Add(
            "Bun", std::make_shared<runtime::ObjectTemplate>("Bun", [](runtime::SceneObject&) {}));
        // The textures are declared further down but already exist, since member initializers run
        // before the constructor's body.
        m_World.Resources().Add("T_Bun_Shadow", m_BunShadow);
        m_World.Resources().Add("T_Mask_Shirt", m_ShirtMask);
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before a test loads them.
        for (const auto& [name, text] : DOCUMENTS)
            std::ofstream(m_Content.Path() / name) << text;
    }

    std::shared_ptr<runtime::Texture> m_BunShadow =
        std::make_shared<runtime::Texture>("T_Bun_Shadow");
    std::shared_ptr<runtime::Texture> m_ShirtMask =
        std::make_shared<runtime::Texture>("T_Mask_Shirt");
    testing::TemporaryFolder m_Content;
};

// Every customizer asset loads by type and serves the customizer: the loaded preset puts on the
// loaded hairstyle and item, whose resources write the skin; the outfit and randomizer tables
// hold what their documents say.
TEST_F(CustomizerContentTest, LoadedTablesDressTheCharacter) {
    const runtime::ContentReport report =
        runtime::LoadContentFolder(m_Content.Path(), m_World.Assets(), m_World.Types(),
                                   {.strict = true, .resources = &m_World.Resources()});
    // Each diagnostic fails the test without ending it, so one run lists them all.
    for (const runtime::Diagnostic& diagnostic : report.diagnostics)
        ADD_FAILURE() << diagnostic.ToString();
    const auto hair = m_World.Assets().Find<scrObj_Hair>("Hair");
    const auto tops = m_World.Assets().Find<scrObj_Apparel>("Tops");
    const auto outfits = m_World.Assets().Find<scrObj_Outfits_Standard>("Outfits");
    const auto randomizer = m_World.Assets().Find<scrObj_Randomizer_Standard>("Randomizer");
    // Stops here if a table is missing, because the lines below dereference the pointers.
    ASSERT_TRUE(hair && tops && outfits && randomizer);
    m_Customizer.HairTables = {hair};
    m_Customizer.ApparelTables = {tops};
    m_Customizer.Presets = m_World.Assets().Find<scrObj_Presets>("Presets");
    Start();

    // No frame is run between this call and the checks, so the hair and the item must be in place
    // when it returns.
    ASSERT_TRUE(m_Customizer.LoadFromPreset("Hero"));
    // The shadow and the mask reach the body through each table's own property, which names the
    // mesh tag "Body" and material slot 0, the slot MaterialOf reads by default.
    EXPECT_EQ(MaterialOf(m_Body).GetTexture(runtime::PropertyToID("_Hair_Shadow")), m_BunShadow);
    EXPECT_EQ(MaterialOf(m_Body).GetTexture(runtime::PropertyToID("_Skin_Mask")), m_ShirtMask);
    // Compares pointers: the record holds the registered template itself. Index 1 is "Bun", after
    // "Bald".
    EXPECT_EQ(hair->Hairstyles[1].Mesh, m_World.Resources().Find<runtime::ObjectTemplate>("Bun"));
    // The seed does not affect the result: there is one option, "Shirt", and it has one material,
    // index 0. Starting material at −1 shows that the call wrote it.
    runtime::Random random(7);
    std::string item;
    int material = -1;
    outfits->GetRandomApparel(random, tops.get(), outfits->Outfits[0].OutfitOptions[0].Options,
                              item, material);
    EXPECT_EQ(item, "Shirt");
    EXPECT_EQ(material, 0);
    EXPECT_EQ(randomizer->hairBlacklistAsian, std::vector<std::string>{"Bun"});
}

// A document naming a resource the World lacks is refused with where it names it.
TEST_F(CustomizerContentTest, AMissingResourceIsAnError) {
    std::ofstream(m_Content.Path() / "hair.json")
        << "{\"type\": \"scrObj_Hair\", \"m_Name\": \"Hair\",\n\"Hairstyles\": [{\"Mesh\": "
           "\"Wig\"}]}";

    const runtime::ContentReport report = runtime::LoadContentFolder(
        m_Content.Path(), m_World.Assets(), m_World.Types(), {.resources = &m_World.Resources()});

    // Ends the test when the count differs, before diagnostics[0] is read.
    ASSERT_EQ(report.ErrorCount(), 1u);
    EXPECT_EQ(
        report.diagnostics[0].ToString(),
        "hair.json: /Hairstyles/0/Mesh: no resource named 'Wig' of the field's type (line 2)");
    // presets.json has no error of its own, yet its table is absent too: one refused document
    // keeps the rest of the folder out of the assets.
    EXPECT_EQ(m_World.Assets().Find("Presets"), nullptr);
}

}  // namespace
}  // namespace riposte::customizer::test
