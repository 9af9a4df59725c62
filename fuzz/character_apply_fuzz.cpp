// Saved records applied to a character, at once and spread over frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "customizer/records/tailor_character_data.h"
#include "platform/runtime/serialization/json_reader.h"
#include "support/customizer_scene.h"

using namespace riposte;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    customizer::Tailor_CharacterData record;
    if (!runtime::ReadJsonText(text, record, "record.json")) return 0;
    // No file is read or written: the data folder does not exist.
    fuzz::CustomizerScene scene("/nonexistent/riposte-fuzz");
    customizer::CharacterCustomization& customizer = scene.Customizer();
    customizer.ApplyCharacterVars(record);
    customizer.LoadAsync = true;
    customizer.ApplyCharacterVars(record);
    for (int frame = 0; frame < 64; ++frame)
        scene.World().Step(1.0f / 30.0f);
    return 0;
}
