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

std::string SaveBackupPath(const std::string& path) {
    return path + std::string(runtime::FileSystem::BACKUP_SUFFIX);
}

SaveDocumentRead ReadSaveDocument(const runtime::FileSystem& files, const std::string& path,
                                  Tailor_SaveData& data) {
    SaveDocumentRead read;
    const bool fileIsMissing = !files.Exists(path);
    read.result = ReadSaveFile(files, path, data);
    if (read.result && !fileIsMissing) return read;
    const std::string backup = SaveBackupPath(path);
    // Without a backup: a new, empty document, or the file's own problem.
    if (!files.Exists(backup)) return read;

    read.fileIsBroken = !fileIsMissing;
    read.fileProblem = fileIsMissing ? path + ": missing" : read.result.message;
    read.result = ReadSaveFile(files, backup, data);
    if (!read.result) read.result.message = read.fileProblem + "; " + read.result.message;
    return read;
}

runtime::FileWriteResult WriteSaveFile(runtime::FileSystem& files, const std::string& path,
                                       const Tailor_SaveData& data) {
    const runtime::WriteResult written = runtime::WriteJson(data);
    if (!written) return {false, path + ": " + written.message};
    return files.WriteText(path, runtime::JsonText(written.value), true);
}

}  // namespace riposte::customizer
