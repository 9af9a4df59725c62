// The save file's reader: whatever it reads must write, read back and write the same text. The
// save file's own parser must give what the general one gives, document or message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "customizer/core/save_document_parser.h"
#include "customizer/records/tailor_save_data.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/json_writer.h"
#include "support/fuzz_check.h"

using namespace riposte;

namespace {

// Used for the first save and for the one read back, so both texts come from the same writer and
// can be compared directly.
std::string SaveText(const customizer::Tailor_SaveData& data) {
    const runtime::WriteResult written = runtime::WriteJson(data);
    fuzz::FuzzCheck(written.ok, "a save that was read cannot be written: " + written.message);
    return runtime::JsonText(written.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Both parsers get the same file name, so their error messages can be compared word for word
    // as well as their values.
    const runtime::ParsedJson general = runtime::ParseJson(text, "TailorStudio.json");
    const runtime::ParsedJson own = customizer::ParseSaveDocument(text, "TailorStudio.json");
    fuzz::FuzzCheck(own.result.ok == general.result.ok &&
                        own.result.message == general.result.message && own.value == general.value,
                    "the save file's parser differs from the general one: " + own.result.message);
    customizer::Tailor_SaveData save;
    const runtime::ReadResult read = runtime::ReadJsonText(text, save, "TailorStudio.json");
    fuzz::FuzzCheck(read.ok || read.message.starts_with("TailorStudio.json: "),
                    "a failed read does not name the file: " + read.message);
    // A refused text ends the run here, but only after checking that the reader left no characters
    // behind in the save.
    if (!read.ok) {
        fuzz::FuzzCheck(save.SavedCharacters.empty(), "a failed read changed the save");
        return 0;
    }
    // The input itself is not compared, since its spacing may differ from the writer's. The first
    // written text is the reference: reading it and writing again must give it back exactly.
    const std::string written = SaveText(save);
    customizer::Tailor_SaveData back;
    const runtime::ReadResult reread = runtime::ReadJsonText(written, back, "TailorStudio.json");
    fuzz::FuzzCheck(reread.ok, "a written save does not read back: " + reread.message);
    fuzz::FuzzCheck(SaveText(back) == written, "the save read back differs");
    return 0;
}
