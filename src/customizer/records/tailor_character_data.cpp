/*
 * Hands a character record to a visitor member by member, each under its own name.
 */
#include "customizer/records/tailor_character_data.h"

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::customizer {

void Tailor_CharacterData::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("CharacterName", CharacterName);
    visitor.Visit("CharacterPrefab", CharacterPrefab);
    visitor.Visit("Blendshapes", Blendshapes);
    // The slot lists are separate but parallel: entry k of ApparelMaterials is the variant of the
    // item named by entry k of ApparelNames.
    visitor.Visit("HairNames", HairNames);
    visitor.Visit("ApparelNames", ApparelNames);
    visitor.Visit("ApparelMaterials", ApparelMaterials);
    visitor.Visit("FloatProperties", FloatProperties);
    visitor.Visit("TextureProperties", TextureProperties);
    visitor.Visit("ColorProperties", ColorProperties);
}

}  // namespace riposte::customizer
