/*
 * Follows a character record between memory, the save file and the scene: saving, loading, falling
 * back to presets and creating a saved character from its template. The tests seed a file or a
 * record, call the customizer, and compare the file text, StoredCharacterData and the error log.
 * Names match by exact case, and the first entry of a name is the one used. A file that cannot be
 * read or replaced is reported and left as it was, because it may hold other characters too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "customizer/character_fixture.h"
#include "customizer/core/blendshape_manager.h"
#include "customizer/core/character_customization.h"
#include "platform/runtime/core/log.h"
#include "platform/runtime/resources/object_template.h"

namespace riposte::customizer::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view NO_SAVE_DATA_OR_PRESETS =
    "Failed to load character: No save data or presets found";

// Keeps file order and duplicates, so comparing the result with ElementsAre also checks where each
// entry stands.
std::vector<std::string> NamesOf(const Tailor_SaveData& saved) {
    std::vector<std::string> names;
    for (const Tailor_CharacterData& record : saved.SavedCharacters)
        names.push_back(record.CharacterName);
    return names;
}

// Without a hair argument HairNames stays empty instead of holding one empty name. The tests use
// hair as a marker to tell apart records that share a name.
Tailor_CharacterData Named(std::string name, std::string hair = {}) {
    Tailor_CharacterData record;
    record.CharacterName = std::move(name);
    if (!hair.empty()) record.HairNames = {std::move(hair)};
    return record;
}

class SaveTest : public CharacterFixture {
protected:
    // Writes a save file holding `records`.
    void Seed(std::vector<Tailor_CharacterData> records) {
        Tailor_SaveData saved;
        saved.SavedCharacters = std::move(records);
        // A failed ASSERT returns from this helper only, so the test would be marked as failed but
        // run on. The macro also needs a function that returns void.
        ASSERT_TRUE(WriteSaveFile(m_World.Files(), SavePath(), saved));
    }
    void UsePresets(std::vector<Tailor_CharacterData> presets) {
        auto asset = std::make_shared<scrObj_Presets>();
        asset->Presets = std::move(presets);
        m_Customizer.Presets = asset;
    }
    bool Logged(std::string_view message) {
        return m_World.GetLog().Contains(runtime::LogLevel::Error, message);
    }
};

TEST_F(SaveTest, TheFirstLoadCreatesAnEmptyFileThenFallsBackToThePresets) {
    // Hero is the second preset, so ending up with Mohawk proves a match by name and not the
    // fallback to the first one.
    UsePresets({Named("Female", "Bun"), Named("Hero", "Mohawk")});
    m_Customizer.CharacterName = "Hero";
    m_Customizer.Autoload = true;
    Start();

    // Nothing has been saved here; the load itself writes the empty document when there is no file
    // yet.
    EXPECT_EQ(SaveText(), "{\n    \"SavedCharacters\": []\n}\n");
    ASSERT_TRUE(m_Customizer.StoredCharacterData);
    EXPECT_EQ(m_Customizer.StoredCharacterData->CharacterName, "Hero");
    EXPECT_EQ(m_Customizer.StoredCharacterData->HairNames, std::vector<std::string>{"Mohawk"});
    // A missing file is a normal first run and not an error.
    EXPECT_TRUE(m_World.GetLog().Entries().empty());
}

TEST_F(SaveTest, AnUnsavedCharacterLoadsThePresetOfItsNameElseTheFirstUnderItsOwnName) {
    struct Case {
        const char* character;
        const char* hair;
    };
    // Hero takes the first of its two presets, so Mohawk and not Braid. The lower-case hero and
    // Stranger match none and get Bun from the first preset, but each keeps its own name in the
    // record.
    const Case cases[] = {{"Hero", "Mohawk"}, {"hero", "Bun"}, {"Stranger", "Bun"}};
    UsePresets({Named("Female", "Bun"), Named("Hero", "Mohawk"), Named("Hero", "Braid")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        m_Customizer.CharacterName = c.character;
        m_Customizer.LoadFromJSON();
        ASSERT_TRUE(m_Customizer.StoredCharacterData);
        EXPECT_EQ(m_Customizer.StoredCharacterData->CharacterName, c.character);
        EXPECT_EQ(m_Customizer.StoredCharacterData->HairNames, std::vector<std::string>{c.hair});
    }
    // The preset asset itself is not renamed.
    EXPECT_EQ(m_Customizer.Presets->Presets[0].CharacterName, "Female");
}

TEST_F(SaveTest, WithoutSaveDataOrPresetsTheLoadFailsAndLeavesNoRecord) {
    // The file is valid and holds a record, so the failure comes from the absent name alone.
    Seed({Named("Other")});
    // Set beforehand to show that a failed lookup clears the record. An unreadable file, by
    // contrast, leaves it in place.
    m_Customizer.StoredCharacterData = Named("Authored", "Bun");
    m_Customizer.CharacterName = "Hero";
    int loaded = 0;
    m_Customizer.onCharacterLoaded.Subscribe(this, [&](CharacterCustomization&) { ++loaded; });

    m_Customizer.LoadFromJSON();

    EXPECT_TRUE(Logged(NO_SAVE_DATA_OR_PRESETS));
    EXPECT_FALSE(m_Customizer.StoredCharacterData);
    EXPECT_EQ(loaded, 0);
    const Tailor_CharacterData* preset = nullptr;
    // With no presets at all the lookup returns false and the pointer stays null, so callers must
    // check the result before following it.
    EXPECT_FALSE(m_Customizer.GetPresetData("Hero", preset));
    EXPECT_EQ(preset, nullptr);
}

TEST_F(SaveTest, AnEmptyNameNeverLoadsNorSaves) {
    UsePresets({Named("Female", "Bun")});
    m_Customizer.StoredCharacterData = Named("Authored", "Braid");
    // The name is left empty, so neither the preset lookup nor its error comes into play, and
    // Braid stays.
    m_Customizer.LoadFromJSON();
    m_Customizer.SaveToJSON("");

    EXPECT_EQ(m_Customizer.StoredCharacterData->HairNames, std::vector<std::string>{"Braid"});
    // The file is still created, but no nameless entry is added to it.
    EXPECT_EQ(SaveText(), "{\n    \"SavedCharacters\": []\n}\n");
    EXPECT_TRUE(m_World.GetLog().Entries().empty());
}

TEST_F(SaveTest, SavingReplacesTheFirstEntryOfItsNameInPlaceOrAppends) {
    Seed({Named("Anna", "a"), Named("Hero", "first"), Named("Hero", "second"), Named("Zed", "z")});
    // The record's own name plays no part: the argument of SaveToJSON decides which entry is
    // written.
    m_Customizer.StoredCharacterData = Named("ignored", "new");

    // Hero replaces index 1 and leaves the duplicate at index 2 alone. The lower-case hero matches
    // neither, so it is appended as the fifth entry.
    m_Customizer.SaveToJSON("Hero");
    m_Customizer.SaveToJSON("hero");

    const Tailor_SaveData saved = Saved();
    EXPECT_THAT(NamesOf(saved), ElementsAre("Anna", "Hero", "Hero", "Zed", "hero"));
    EXPECT_EQ(saved.SavedCharacters[0].HairNames, std::vector<std::string>{"a"});
    EXPECT_EQ(saved.SavedCharacters[1].HairNames, std::vector<std::string>{"new"});
    EXPECT_EQ(saved.SavedCharacters[2].HairNames, std::vector<std::string>{"second"});
    EXPECT_EQ(saved.SavedCharacters[4].HairNames, std::vector<std::string>{"new"});
}

TEST_F(SaveTest, LoadingTakesTheFirstEntryOfTheNameAsTheStoredRecord) {
    Seed({Named("Hero", "first"), Named("Hero", "second")});
    m_Customizer.CharacterName = "Hero";
    m_Customizer.LoadFromJSON();
    ASSERT_TRUE(m_Customizer.StoredCharacterData);
    EXPECT_EQ(m_Customizer.StoredCharacterData->HairNames, std::vector<std::string>{"first"});
}

TEST_F(SaveTest, ASavedCopyCarriesTheObjectsNameAsPrefabAndLeavesTheLiveRecordAlone) {
    m_Customizer.CharacterName = "Hero";
    m_Customizer.StoredCharacterData = Named("Hero");
    // The name and the prefab are set on the copy that gets written. Setting them on the live
    // record would rename the character in use as a side effect of saving it.
    m_Customizer.SaveToJSON("Alice");

    const Tailor_SaveData saved = Saved();
    ASSERT_EQ(saved.SavedCharacters.size(), 1u);
    EXPECT_EQ(saved.SavedCharacters[0].CharacterName, "Alice");
    EXPECT_EQ(saved.SavedCharacters[0].CharacterPrefab, "Character");
    EXPECT_EQ(m_Customizer.StoredCharacterData->CharacterName, "Hero");
    EXPECT_EQ(m_Customizer.StoredCharacterData->CharacterPrefab, "");
}

TEST_F(SaveTest, ASavedRecordListsEveryMemberInOrder) {
    Start();
    m_Customizer.StoredCharacterData = Named("Hero");
    m_Customizer.setBlendshapeByName("mod_nose_size", 0.25f, true);
    m_Customizer.setBlendshapeByName("BodyCustomization_Height", 1.0f, true);
    // Replaces the entry from two calls earlier, so the file shows 0.5 in first place. The numbers
    // used are exact binary fractions, which keeps their text predictable.
    m_Customizer.setBlendshapeByName("mod_nose_size", 0.5f, true);
    Tailor_Property tint = Property("_Skin_Tint", 0, "Body");
    tint.colorValue = {0.5f, 0.25f, 1.0f, 1.0f};
    m_Customizer.setColorProperty(tint, true);
    m_Customizer.SaveToJSON("Hero");

    // Comparing the whole text catches changes in member order, indentation, empty lists and the
    // form of whole floats, written as 1.0. Members that a property does not use are written too,
    // with defaults such as the colour 0, 0, 0, 1.
    EXPECT_EQ(SaveText(), R"({
    "SavedCharacters": [
        {
            "CharacterName": "Hero",
            "CharacterPrefab": "Character",
            "Blendshapes": [
                {
                    "propertyName": "mod_nose_size",
                    "stringValue": "",
                    "floatValue": 0.5,
                    "colorValue": {
                        "r": 0.0,
                        "g": 0.0,
                        "b": 0.0,
                        "a": 1.0
                    },
                    "materialIndex": -1,
                    "meshTag": ""
                },
                {
                    "propertyName": "BodyCustomization_Height",
                    "stringValue": "",
                    "floatValue": 1.0,
                    "colorValue": {
                        "r": 0.0,
                        "g": 0.0,
                        "b": 0.0,
                        "a": 1.0
                    },
                    "materialIndex": -1,
                    "meshTag": ""
                }
            ],
            "HairNames": [],
            "ApparelNames": [],
            "ApparelMaterials": [],
            "FloatProperties": [],
            "TextureProperties": [],
            "ColorProperties": [
                {
                    "propertyName": "_Skin_Tint",
                    "stringValue": "",
                    "floatValue": 0.0,
                    "colorValue": {
                        "r": 0.5,
                        "g": 0.25,
                        "b": 1.0,
                        "a": 1.0
                    },
                    "materialIndex": 0,
                    "meshTag": "Body"
                }
            ]
        }
    ]
}
)");
}

TEST_F(SaveTest, ASaveFileWithMissingOrUnknownMembersLoadsWithDefaults) {
    // Version and Pet are unknown members. Pet holds an object, so skipping it has to consume a
    // whole nested value before reading can go on.
    WriteSaveText(R"({"Version": 3, "SavedCharacters": [
        {"CharacterName": "Hero", "HairNames": ["Bun"], "Pet": {"name": "Rex"}}]})");
    m_Customizer.CharacterName = "Hero";
    m_Customizer.LoadFromJSON();
    ASSERT_TRUE(m_Customizer.StoredCharacterData);
    EXPECT_EQ(m_Customizer.StoredCharacterData->HairNames, std::vector<std::string>{"Bun"});
    EXPECT_TRUE(m_Customizer.StoredCharacterData->Blendshapes.empty());
    EXPECT_TRUE(m_World.GetLog().Entries().empty());
}

TEST_F(SaveTest, AFileThatCannotBeReadIsReportedAndNeverOverwritten) {
    struct Case {
        const char* label;
        std::string text;
        const char* reason;
    };
    // Puts 100 nested arrays under the unknown member x, beyond the limit of 64. As x would
    // otherwise be skipped, this shows that the depth limit covers ignored values too.
    std::string deep = R"({"SavedCharacters": [], "x": )";
    for (int i = 0; i < 100; ++i)
        deep += "[";
    for (int i = 0; i < 100; ++i)
        deep += "]";
    deep += "}";
    // The wrong-kind message carries the path down to the element, so one bad value can be found
    // in a long file. An empty file counts as malformed, unlike a missing one, which is created.
    const Case cases[] = {
        {"truncated", R"({"SavedCharacters": [ {"CharacterName": "Hero", "Blends)",
         "malformed JSON"},
        {"empty", "", "malformed JSON"},
        {"wrong kind",
         R"({"SavedCharacters": [{"CharacterName": "Hero", "ApparelMaterials": ["two"]}]})",
         "SavedCharacters[0].ApparelMaterials[0]: expected an integer"},
        {"too deep", deep, "nesting deeper than 64 levels"},
        {"not a document", "[]", "expected an object"},
    };
    m_Customizer.CharacterName = "Hero";
    m_Customizer.StoredCharacterData = Named("Hero", "Bun");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WriteSaveText(c.text);
        // Cleared for each case, so that the count below covers this case's three calls alone.
        m_World.GetLog().Clear();

        m_Customizer.SaveToJSON("Hero");
        EXPECT_THAT(LastError(), HasSubstr("Failed to save character: " + SavePath() + ": "));
        EXPECT_THAT(LastError(), HasSubstr(c.reason));
        m_Customizer.LoadFromJSON();
        EXPECT_THAT(LastError(), HasSubstr("Failed to load character: " + SavePath() + ": "));
        m_Customizer.InstantiateCharacter("Hero", nullptr);

        // One entry each from saving, loading and instantiating.
        EXPECT_EQ(m_World.GetLog().Entries().size(), 3u);
        // Treating an unreadable file as an empty one would let the save replace it and lose
        // whatever it still holds.
        EXPECT_EQ(SaveText(), c.text);
        ASSERT_TRUE(m_Customizer.StoredCharacterData);
        EXPECT_EQ(m_Customizer.StoredCharacterData->HairNames, std::vector<std::string>{"Bun"});
    }
}

TEST_F(SaveTest, AnInterruptedWriteLeavesThePreviousFileIntact) {
    Seed({Named("Hero", "old")});
    const std::string previous = SaveText();
    // Fails the Replace step alone; an empty error code lets the other steps pass. For the old
    // file to survive this, the new text must be completed in a separate file and not written over
    // the old one.
    m_World.Files().SetFaultHook([](runtime::FileWriteStep step) {
        return step == runtime::FileWriteStep::Replace
                   ? std::make_error_code(std::errc::no_space_on_device)
                   : std::error_code();
    });
    m_Customizer.StoredCharacterData = Named("Hero", "new");
    m_Customizer.SaveToJSON("Hero");

    EXPECT_EQ(SaveText(), previous);
    EXPECT_THAT(LastError(), HasSubstr("Failed to save character: " + SavePath() + ": "));
    // A failed save has to remove its temporary file as well.
    EXPECT_FALSE(std::filesystem::exists(SavePath() + ".tmp"));
}

TEST_F(SaveTest, ANumberThatIsNotFiniteIsNeverWritten) {
    Seed({Named("Hero", "old")});
    const std::string previous = SaveText();
    m_Customizer.StoredCharacterData = Named("Hero");
    m_Customizer.StoredCharacterData->FloatProperties.push_back(Property("_Freckles_Strength"));
    // JSON has no notation for NaN, so writing it would leave a file that could not be loaded
    // again. The whole save is refused, and the message names the offending member.
    m_Customizer.StoredCharacterData->FloatProperties[0].floatValue =
        std::numeric_limits<float>::quiet_NaN();
    m_Customizer.SaveToJSON("Hero");

    EXPECT_EQ(SaveText(), previous);
    EXPECT_THAT(LastError(), HasSubstr(SavePath()));
    EXPECT_THAT(LastError(), HasSubstr("FloatProperties[0].floatValue: not a finite number"));
}

TEST_F(SaveTest, SetCharacterNameRenamesTheStoredRecordToo) {
    m_Customizer.StoredCharacterData = Named("Old");
    // The name is held twice, on the customizer and in the record, and the two have to change
    // together.
    m_Customizer.setCharacterName("New");
    EXPECT_EQ(m_Customizer.CharacterName, "New");
    EXPECT_EQ(m_Customizer.StoredCharacterData->CharacterName, "New");
}

// Adds a Villager template and a save file in which Bob names it as his prefab. Loads are counted
// on the characters that the template builds, not on the fixture's own customizer.
class InstantiateTest : public SaveTest {
protected:
    InstantiateTest() {
        // The builder fills in each new object, so the subscription has to be made here, before
        // the character's first load. It captures this fixture and must not run after the fixture
        // is gone.
        auto prefab = std::make_shared<runtime::ObjectTemplate>(
            "Villager", [this](runtime::SceneObject& root) {
                auto& customizer = root.AddComponent<CharacterCustomization>();
                // Autoload would make the new object's own start load the character a second time
                // if it were not already initialized.
                customizer.Autoload = true;
                customizer.onCharacterLoaded.Subscribe(
                    this, [this](CharacterCustomization&) { ++m_Loads; });
                runtime::SceneObject& head = m_World.CreateObject("Head", &root.GetTransform());
                auto& mesh = head.AddComponent<runtime::SkinnedMeshRenderer>();
                auto shapes = std::make_shared<runtime::Mesh>("Head");
                shapes->AddBlendShape("Face.mod_nose_size");
                mesh.SetSharedMesh(shapes);
            });
        m_World.Resources().Add("Villager", prefab);
        Tailor_CharacterData saved = Named("Bob");
        saved.CharacterPrefab = "Villager";
        saved.Blendshapes.push_back(Blendshape("mod_nose_size", 0.5f));
        Seed({saved});
    }

    int m_Loads = 0;
    // Initialized from the base fixture's world, which is complete before the members of this
    // class are built.
    runtime::SceneObject& m_Parent = m_World.CreateObject("Crowd");
};

TEST_F(InstantiateTest, CreatesTheSavedCharacterUnderTheParentAndAppliesItOnce) {
    m_Customizer.InstantiateCharacter("Bob", &m_Parent.GetTransform());
    ASSERT_EQ(m_Parent.GetTransform().ChildCount(), 1u);
    runtime::SceneObject& bob = m_Parent.GetTransform().GetChild(0).GetSceneObject();
    auto* customizer = bob.GetComponent<CharacterCustomization>();
    ASSERT_NE(customizer, nullptr);
    // The template sets no name, so Bob can only have come from the instantiation.
    EXPECT_EQ(customizer->CharacterName, "Bob");
    auto* head = bob.GetTransform()
                     .Find("Head")
                     ->GetSceneObject()
                     .GetComponent<runtime::SkinnedMeshRenderer>();
    // The saved 0.5 becomes a weight of 50. No frame has passed yet, so the record must be applied
    // within InstantiateCharacter itself.
    EXPECT_FLOAT_EQ(head->GetBlendShapeWeight(0), 50.0f);
    EXPECT_EQ(m_Loads, 1);

    Step();  // its own start finds it initialized
    Step();
    // A second load from the object's own start would make this 2.
    EXPECT_EQ(m_Loads, 1);
    std::vector<BlendshapeManager*> managers;
    bob.GetComponentsInChildren(managers);
    EXPECT_EQ(managers.size(), 1u);
}

TEST_F(InstantiateTest, AnUnsavedNameOrAMissingTemplateCreatesNothing) {
    // Differs from the saved Bob only in case and so finds no entry. The second call does find
    // Bob, but his template has just been removed.
    m_Customizer.InstantiateCharacter("bob", &m_Parent.GetTransform());
    m_World.Resources().Remove<runtime::ObjectTemplate>("Villager");
    m_Customizer.InstantiateCharacter("Bob", &m_Parent.GetTransform());
    EXPECT_EQ(m_Parent.GetTransform().ChildCount(), 0u);
    // Neither case counts as an error, unlike a save file that cannot be read.
    EXPECT_TRUE(m_World.GetLog().Entries().empty());
}

}  // namespace
}  // namespace riposte::customizer::test
