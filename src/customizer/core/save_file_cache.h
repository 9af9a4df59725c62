#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "customizer/core/save_file.h"
#include "customizer/records/tailor_save_data.h"
#include "platform/runtime/io/file_system.h"
#include "platform/runtime/serialization/read_result.h"

namespace riposte::customizer {

// One customizer's copy of the save document as it last read or wrote it, with the text of each
// record as the file holds it. A save into a file whose stamp (size, time, identity) has not
// changed since then neither reads nor parses the file again, and writes the whole file from
// the kept record texts, making text only for the record it changed. Any other writer (another
// customizer, a person) gives the file a new stamp, so the next use reads it again; a failed
// read or write forgets everything kept.
class SaveFileCache {
public:
    // The document at `path`, as ReadSaveDocument gives it (the file, else its backup): the kept
    // one when the file is unchanged since this cache last read or wrote it, else read and
    // parsed again. Only a document read from the file itself is kept; on failure nothing is
    // kept and Data() is empty.
    SaveDocumentRead Read(const runtime::FileSystem& files, const std::string& path);
    // The document after a successful Read; the caller edits it for the next Write.
    Tailor_SaveData& Data() { return m_Data; }
    // Writes Data() whole to `path` exactly as WriteSaveFile does (the file it replaces kept as
    // the backup), after the record at
    // `changed` was replaced or appended.
    runtime::FileWriteResult Write(runtime::FileSystem& files, const std::string& path,
                                   std::size_t changed);

private:
    void Forget();

    Tailor_SaveData m_Data;
    // The text of each record, indented as inside the document; empty when not made yet.
    std::vector<std::string> m_Texts;
    std::optional<runtime::FileStamp> m_Stamp;
    std::string m_Path;
};

}  // namespace riposte::customizer
