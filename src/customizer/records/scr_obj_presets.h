#pragma once

#include <vector>

#include "customizer/records/tailor_character_data.h"
#include "platform/runtime/assets/asset.h"

namespace riposte::customizer {

// Authored character records, found by their CharacterName; a character that was never saved
// loads one of them. Shared and read-only at run time.
class scrObj_Presets : public runtime::Asset {
public:
    std::vector<Tailor_CharacterData> Presets;

    // "m_Name", then "Presets".
    void Fields(runtime::FieldVisitor& visitor) override;
};

}  // namespace riposte::customizer
