#pragma once

#include <vector>

#include "customizer/records/tailor_character_data.h"

namespace riposte::runtime {
class FieldVisitor;
}

namespace riposte::customizer {

// The saved-characters document ("/TailorStudio.json" in the persistent data folder): every
// saved character, in the order first saved. No version or header member.
struct Tailor_SaveData {
    std::vector<Tailor_CharacterData> SavedCharacters;

    // Serialized as the one member "SavedCharacters".
    void Fields(runtime::FieldVisitor& visitor);
};

}  // namespace riposte::customizer
