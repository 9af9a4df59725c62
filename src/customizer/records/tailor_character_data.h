#pragma once

#include <string>
#include <vector>

#include "customizer/records/tailor_property.h"

namespace riposte::runtime {
class FieldVisitor;
}

namespace riposte::customizer {

// The record of one character: its blendshape and body-shaping values, the hairstyle and apparel
// chosen for every slot and the material properties set on its meshes. A plain value: copies
// share nothing. The slot lists line up by index with the customizer's hair and apparel tables.
struct Tailor_CharacterData {
    // The key the record is saved and looked up under (exact, case-sensitive).
    std::string CharacterName;
    // Name of the object template InstantiateCharacter creates: the scene object that carried the
    // customizer when the record was saved.
    std::string CharacterPrefab;
    // Blendshape and body-shaping values (names containing "BodyCustomization").
    std::vector<Tailor_Property> Blendshapes;
    // Per hair slot: the chosen hairstyle's Name; empty when nothing is chosen.
    std::vector<std::string> HairNames;
    // Per apparel slot: the chosen item's Name; empty when nothing is chosen.
    std::vector<std::string> ApparelNames;
    // Per apparel slot: the index into the chosen item's Materials.
    std::vector<int> ApparelMaterials;
    std::vector<Tailor_Property> FloatProperties;
    std::vector<Tailor_Property> TextureProperties;
    std::vector<Tailor_Property> ColorProperties;

    // Serialized with the members above as named, in this order, every member always written.
    void Fields(runtime::FieldVisitor& visitor);
};

}  // namespace riposte::customizer
