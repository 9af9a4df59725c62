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

// Writes `data` whole to `path`, pretty-printed, through the file system's safe write. A value
// that cannot be written (a number that is not finite) or a failed write is reported with the
// file and the reason, and leaves the file as it was.
runtime::FileWriteResult WriteSaveFile(runtime::FileSystem& files, const std::string& path,
                                       const Tailor_SaveData& data);

}  // namespace riposte::customizer
