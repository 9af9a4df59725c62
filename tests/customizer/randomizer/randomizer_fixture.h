#pragma once
// A character ready to be randomized: hair and apparel tables, presets, skin textures and the
// standard randomizer.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "customizer/character_fixture.h"
#include "customizer/randomizer/scr_obj_randomizer_standard.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::customizer::test {

// A hair table of hairstyles without objects, named `names` in order.
inline std::shared_ptr<scrObj_Hair> MakeHairTable(std::vector<std::string> names) {
    auto table = std::make_shared<scrObj_Hair>();
    for (std::string& name : names)
        table->Hairstyles.push_back(Hairstyle{std::move(name), nullptr, nullptr, false});
    return table;
}

// CharacterFixture named "Hero", with
// - hair table 0: "Afro", "Bob", "Bob", "Mohawk"; hair table 1: "Beard", "Stubble" (no objects);
// - the blacklists Caucasian {"Afro"}, African {"Bob", "Mohawk", "Stubble"} and Asian {"Afro",
//   "Bob", "Mohawk"}, so that slot 0 tells the ethnicity: "Afro" African, "Bob" or "Mohawk"
//   Caucasian, nothing Asian;
// - apparel tables "UpperBody", "LowerBody", "Footwear", "Headwear", each with its "_Default"
//   item and "Tee" (two material variants) and "Vest" (one);
// - the preset "Hero" with empty slots and the blendshape "mod_ear_size" 0.5, which the head
//   mesh has and the randomizer never sets;
// - the skin textures "T_Skin_Head_01" … "T_Skin_Body_03".
class RandomizerFixture : public CharacterFixture {
protected:
    RandomizerFixture() {
        m_Customizer.CharacterName = "Hero";
        m_Customizer.HairTables = {MakeHairTable({"Afro", "Bob", "Bob", "Mohawk"}),
                                   MakeHairTable({"Beard", "Stubble"})};
        for (const char* slot : {"UpperBody", "LowerBody", "Footwear", "Headwear"}) {
            auto table = std::make_shared<scrObj_Apparel>();
            table->Label = slot;
            table->Items.resize(3);
            table->Items[0].Name = std::string(slot) + "_Default";
            table->Items[1].Name = "Tee";
            table->Items[1].Materials.resize(2);
            table->Items[2].Name = "Vest";
            table->Items[2].Materials.resize(1);
            m_Customizer.ApparelTables.push_back(table);
        }
        m_Randomizer->hairBlacklistCaucasian = {"Afro"};
        m_Randomizer->hairBlacklistAfrican = {"Bob", "Mohawk", "Stubble"};
        m_Randomizer->hairBlacklistAsian = {"Afro", "Bob", "Mohawk"};
        m_Customizer.Randomizer = m_Randomizer;

        auto presets = std::make_shared<scrObj_Presets>();
        Tailor_CharacterData& hero = presets->Presets.emplace_back();
        hero.CharacterName = "Hero";
        hero.Blendshapes = {Blendshape("mod_ear_size", 0.5f)};
        m_Head.GetSharedMesh()->AddBlendShape("Face.mod_ear_size");
        m_Customizer.Presets = presets;

        for (const char* part : {"Head", "Body"}) {
            for (const char* number : {"01", "02", "03"}) {
                const std::string name = std::string("T_Skin_") + part + "_" + number;
                m_World.Resources().Add(name, std::make_shared<runtime::Texture>(name));
            }
        }
    }

    const Tailor_CharacterData& Stored() const { return *m_Customizer.StoredCharacterData; }
    // The stored record as the save file would write it.
    std::string StoredText() const { return runtime::JsonText(runtime::WriteJson(Stored()).value); }
    // The recorded entry named `name` (and `meshTag`) of a property list, or null.
    static const Tailor_Property* Find(const std::vector<Tailor_Property>& list,
                                       std::string_view name, std::string_view meshTag = {}) {
        for (const Tailor_Property& entry : list) {
            if (entry.propertyName == name && entry.meshTag == meshTag) return &entry;
        }
        return nullptr;
    }

    std::shared_ptr<scrObj_Randomizer_Standard> m_Randomizer =
        std::make_shared<scrObj_Randomizer_Standard>();
};

}  // namespace riposte::customizer::test
