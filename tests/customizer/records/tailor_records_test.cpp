/*
 * Checks the records that hold a saved character: when two property entries count as the same,
 * which defaults fill missing JSON members, and that a deep copy is independent of its source.
 * Records are compared through their JSON text, which covers the nested lists in one step. The
 * last tests fix the text of an empty save document and load a set of presets as a named asset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "customizer/records/scr_obj_presets.h"
#include "customizer/records/tailor_character_data.h"
#include "customizer/records/tailor_property.h"
#include "customizer/records/tailor_save_data.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/serialization/deep_copy.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::customizer {
namespace {

// Sets only the three members that identify an entry; the values keep their defaults.
Tailor_Property Entry(std::string name, int materialIndex, std::string meshTag) {
    Tailor_Property property;
    property.propertyName = std::move(name);
    property.materialIndex = materialIndex;
    property.meshTag = std::move(meshTag);
    return property;
}

// Gives the record as JSON text for comparison. A failed write returns its message instead, so the
// reason shows up in the test output.
std::string TextOf(const Tailor_CharacterData& record) {
    const runtime::WriteResult written = runtime::WriteJson(record);
    return written ? runtime::JsonText(written.value) : "write failed: " + written.message;
}

TEST(Tailor_Property, IsTheSameEntryWhenNameSlotAndTagAllMatch) {
    struct Case {
        Tailor_Property other;
        bool same;
    };
    const Tailor_Property base = Entry("_Skin_Tint", 0, "Body");
    // Changes values only, in a copy of the base. It has to stay the same entry, since otherwise
    // storing a new value would add a second entry instead of replacing the first.
    Tailor_Property otherValues = base;
    otherValues.floatValue = 3.0f;
    otherValues.stringValue = "T_Skin";
    otherValues.colorValue = runtime::Color::RED;
    // Each row after the first differs from the base in exactly one part. Names and tags are
    // case-sensitive, and the defaults −1 and "" are values of their own, not wildcards that match
    // any slot or mesh.
    const Case cases[] = {
        {otherValues, true},
        {Entry("_skin_tint", 0, "Body"), false},
        {Entry("_Skin_Tint", -1, "Body"), false},
        {Entry("_Skin_Tint", 0, "body"), false},
        {Entry("_Skin_Tint", 0, ""), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other.propertyName + "/" + std::to_string(c.other.materialIndex) + "/" +
                     c.other.meshTag);
        EXPECT_EQ(base.HasSameIdentity(c.other), c.same);
    }
}

TEST(Tailor_CharacterData, ReadsMissingMembersAsDefaultsAndIgnoresUnknownOnes) {
    // Unknown members occur at both levels, "Mood" in the record and "extra" with a nested array
    // inside an entry; both have to be skipped without disturbing the members after them.
    Tailor_CharacterData record;
    const runtime::ReadResult read = runtime::ReadJsonText(R"({
        "CharacterName": "Hero",
        "Mood": "unknown members are ignored",
        "Blendshapes": [ { "propertyName": "mod_nose_size", "floatValue": 0.5, "extra": [1, 2] } ],
        "ApparelMaterials": [2]
    })",
                                                           record, "hero.json");
    ASSERT_TRUE(read) << read.message;
    EXPECT_EQ(record.CharacterName, "Hero");
    EXPECT_EQ(record.CharacterPrefab, "");
    ASSERT_EQ(record.Blendshapes.size(), 1u);
    const Tailor_Property& shape = record.Blendshapes[0];
    EXPECT_EQ(shape.propertyName, "mod_nose_size");
    EXPECT_EQ(shape.floatValue, 0.5f);
    EXPECT_EQ(shape.stringValue, "");
    // The defaults of an entry are opaque black, slot −1 and no tag. An entry that names no slot
    // thus stays distinct from one for slot 0.
    EXPECT_EQ(shape.colorValue, (runtime::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(shape.materialIndex, -1);
    EXPECT_EQ(shape.meshTag, "");
    EXPECT_TRUE(record.HairNames.empty());
    EXPECT_EQ(record.ApparelMaterials, std::vector<int>{2});
}

TEST(Tailor_CharacterData, ADeepCopySharesNothingWithItsSource) {
    Tailor_CharacterData source;
    source.CharacterName = "Hero";
    source.Blendshapes.push_back(Entry("mod_nose_size", -1, ""));
    source.HairNames = {"Bob"};
    source.ApparelMaterials = {1, 2};
    Tailor_Property tint = Entry("_Skin_Tint", 0, "Body");
    tint.colorValue = runtime::Color::GRAY;
    source.ColorProperties.push_back(tint);
    // Taken before the copy is made, as the yardstick for both the copy and the untouched source.
    const std::string before = TextOf(source);

    Tailor_CharacterData copy;
    ASSERT_TRUE(runtime::DeepCopy(source, copy));
    EXPECT_EQ(TextOf(copy), before);

    // Changes the copy at several depths: a value inside an entry, a name in a list, a colour
    // channel and the length of two lists. If any of these were shared, the text of the source
    // would change with it.
    copy.Blendshapes[0].floatValue = 1.0f;
    copy.HairNames[0] = "Mohawk";
    copy.ApparelMaterials.push_back(3);
    copy.ColorProperties[0].colorValue.r = 1.0f;
    copy.ColorProperties.push_back(tint);
    EXPECT_EQ(TextOf(source), before);
}

TEST(Tailor_SaveData, AnEmptyDocumentIsTheRootWithAnEmptyList) {
    const runtime::WriteResult written = runtime::WriteJson(Tailor_SaveData{});
    ASSERT_TRUE(written);
    // Fixes the exact layout: four spaces of indent, an empty list kept on one line and a newline
    // at the end.
    EXPECT_EQ(runtime::JsonText(written.value), "{\n    \"SavedCharacters\": []\n}\n");
}

TEST(scrObj_Presets, LoadsAsAnAssetWithItsRecords) {
    runtime::TypeRegistry types;
    // The registered name has to equal the "type" in the JSON and has to be known before Load,
    // which uses it to decide what to create.
    types.Register<scrObj_Presets, runtime::Asset>("scrObj_Presets");
    runtime::AssetDatabase assets;
    const runtime::ReadResult loaded = assets.Load(R"({
        "type": "scrObj_Presets",
        "m_Name": "Standard Presets",
        "Presets": [ { "CharacterName": "Male" }, { "CharacterName": "Female", "HairNames": ["Bun"] } ]
    })",
                                                   "presets.json", types);
    ASSERT_TRUE(loaded) << loaded.message;
    // The asset is found by its m_Name, not by the file name given to Load.
    const auto presets = assets.Find<scrObj_Presets>("Standard Presets");
    ASSERT_NE(presets, nullptr);
    // Stops the test on a wrong count, since the lines below index both records.
    ASSERT_EQ(presets->Presets.size(), 2u);
    EXPECT_EQ(presets->Presets[0].CharacterName, "Male");
    EXPECT_EQ(presets->Presets[1].HairNames, std::vector<std::string>{"Bun"});
}

}  // namespace
}  // namespace riposte::customizer
