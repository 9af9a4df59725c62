#include "customizer/core/save_file.h"

#include <utility>

#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::customizer {

runtime::ReadResult ReadSaveFile(const runtime::FileSystem& files, const std::string& path,
                                 Tailor_SaveData& data) {
    const runtime::FileReadResult read = files.ReadText(path);
    if (read.status == runtime::FileReadStatus::Missing) {
        data = {};
        return {};
    }
    if (!read) return {false, read.message};
    Tailor_SaveData parsed;
    runtime::ReadResult result = runtime::ReadJsonText(read.text, parsed, path);
    if (result) data = std::move(parsed);
    return result;
}

runtime::FileWriteResult WriteSaveFile(runtime::FileSystem& files, const std::string& path,
                                       const Tailor_SaveData& data) {
    const runtime::WriteResult written = runtime::WriteJson(data);
    if (!written) return {false, path + ": " + written.message};
    return files.WriteText(path, runtime::JsonText(written.value));
}

}  // namespace riposte::customizer
