#pragma once

#include <string>
#include <string_view>

#include "customizer/records/tailor_save_data.h"
#include "platform/runtime/io/file_system.h"
#include "platform/runtime/serialization/read_result.h"

namespace riposte::customizer {

// The save file's name, appended to the persistent data folder as plain text.
inline constexpr std::string_view SAVE_FILE_NAME = "/TailorStudio.json";

// Reads and parses the save document at `path` into `data`. A missing file reads as an empty
// document. A file that cannot be read or parsed (malformed text, a member of the wrong kind,
// nesting deeper than any record) fails with a message naming the file and the reason, and
// leaves `data` as it was. Missing members take their defaults; unknown members are ignored.
runtime::ReadResult ReadSaveFile(const runtime::FileSystem& files, const std::string& path,
                                 Tailor_SaveData& data);

// The save file's previous generation: `path` + FileSystem::BACKUP_SUFFIX.
std::string SaveBackupPath(const std::string& path);

// A save document read for use, from the file or, when the file cannot be used, its backup.
struct [[nodiscard]] SaveDocumentRead {
    // Whether the document was read (from either) and, when not, why.
    runtime::ReadResult result;
    // Why the file itself could not be used (missing, unreadable, malformed); empty when it
    // was read. When set and `result` is ok, the document came from the backup.
    std::string fileProblem;
    // The file is there but could not be read or parsed: it must not be overwritten.
    bool fileIsBroken = false;

    // True when a document was read, from the file or its backup.
    explicit operator bool() const { return result.ok; }
};

// Reads the save document at `path`, falling back to its backup when the file is missing,
// unreadable or malformed; neither file is changed. With neither file there, the document is
// empty. Fails (leaving `data` as it was) when the file cannot be used and neither can the
// backup, which is then named in the message too.
SaveDocumentRead ReadSaveDocument(const runtime::FileSystem& files, const std::string& path,
                                  Tailor_SaveData& data);

// Writes `data` whole to `path`, pretty-printed, through the file system's safe write, keeping
// the file it replaces as the backup (SaveBackupPath). A value that cannot be written (a number
// that is not finite) or a failed write is reported with the file and the reason, and leaves
// both files as they were.
runtime::FileWriteResult WriteSaveFile(runtime::FileSystem& files, const std::string& path,
                                       const Tailor_SaveData& data);

}  // namespace riposte::customizer
