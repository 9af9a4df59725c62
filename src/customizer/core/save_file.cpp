/*
 * Reads and writes the save document as JSON, with the previous file as a second chance.
 * ReadSaveDocument tries the file and then its backup, both through ReadSaveFile, and reports
 * which of them served. WriteSaveFile makes the whole text before it touches the disk.
 */
#include "customizer/core/save_file.h"

#include <utility>

#include "customizer/core/save_document_parser.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::customizer {

runtime::ReadResult ReadSaveFile(const runtime::FileSystem& files, const std::string& path,
                                 Tailor_SaveData& data) {
    const runtime::FileReadResult read = files.ReadText(path);
    // No file yet is a normal state and gives an empty document, not an error.
    if (read.status == runtime::FileReadStatus::Missing) {
        data = {};
        return {};
    }
    if (!read) return {false, read.message};
    const runtime::ParsedJson document = ParseSaveDocument(read.text, path);
    if (!document.result) return document.result;
    // One reading pass into a fresh document, kept only when it succeeds (as ReadJson would,
    // without its trial pass over a second default document).
    Tailor_SaveData parsed;
    const runtime::JsonReadOptions options{{}, path, read.text};  // outlives the reader
    runtime::JsonReader reader(document.value, options);
    reader.Visit({}, parsed);
    if (reader.Failed()) return reader.Result();
    data = std::move(parsed);
    return {};
}

std::string SaveBackupPath(const std::string& path) {
    return path + std::string(runtime::FileSystem::BACKUP_SUFFIX);
}

SaveDocumentRead ReadSaveDocument(const runtime::FileSystem& files, const std::string& path,
                                  Tailor_SaveData& data) {
    SaveDocumentRead read;
    // Asked separately because ReadSaveFile reports success for a missing file; without this the
    // backup would be ignored in that case.
    const bool fileIsMissing = !files.Exists(path);
    read.result = ReadSaveFile(files, path, data);
    if (read.result && !fileIsMissing) return read;
    const std::string backup = SaveBackupPath(path);
    // Without a backup: a new, empty document, or the file's own problem.
    if (!files.Exists(backup)) return read;

    // Past this point the file was either missing or failed to read, so a file that exists is a
    // broken one.
    read.fileIsBroken = !fileIsMissing;
    read.fileProblem = fileIsMissing ? path + ": missing" : read.result.message;
    read.result = ReadSaveFile(files, backup, data);
    // Both reasons are kept, the file's first and then the backup's, joined by a semicolon.
    if (!read.result) read.result.message = read.fileProblem + "; " + read.result.message;
    return read;
}

runtime::FileWriteResult WriteSaveFile(runtime::FileSystem& files, const std::string& path,
                                       const Tailor_SaveData& data) {
    const runtime::WriteResult written = runtime::WriteJson(data);
    // A value that JSON cannot hold ends the call here, with the file and its backup untouched.
    if (!written) return {false, path + ": " + written.message};
    // The last argument keeps the replaced file as the backup that ReadSaveDocument falls back to.
    return files.WriteText(path, runtime::JsonText(written.value), true);
}

}  // namespace riposte::customizer
