#include "customizer/core/save_file_cache.h"

#include <string_view>
#include <utility>

#include "customizer/core/save_file.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::customizer {
namespace {

// The text around the records, as the document's pretty print writes it.
constexpr std::string_view DOCUMENT_START = "{\n    \"SavedCharacters\": [\n";
constexpr std::string_view RECORD_SEPARATOR = ",\n";
constexpr std::string_view DOCUMENT_END = "\n    ]\n}\n";
// A record sits two levels deep: inside the root object and the list.
constexpr std::string_view RECORD_INDENT = "        ";

// The record's text as it stands inside the document; false when it cannot be written.
bool RecordText(const Tailor_CharacterData& record, std::string& out) {
    const runtime::WriteResult written = runtime::WriteJson(record);
    if (!written) return false;
    const std::string text = runtime::JsonText(written.value);
    out.clear();
    std::size_t start = 0;
    // Each line indented; the document's own final newline left out.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        if (start > 0) out += '\n';
        out += RECORD_INDENT;
        out.append(text, start, stop - start);
        start = stop + 1;
    }
    return true;
}

}  // namespace

void SaveFileCache::Forget() {
    m_Data = {};
    m_Texts.clear();
    m_Stamp.reset();
    m_Path.clear();
}

SaveDocumentRead SaveFileCache::Read(const runtime::FileSystem& files, const std::string& path) {
    const std::optional<runtime::FileStamp> stamp = files.Stamp(path);
    if (m_Stamp && stamp == m_Stamp && path == m_Path) return {};
    Forget();
    SaveDocumentRead read = ReadSaveDocument(files, path, m_Data);
    if (!read.result) return read;
    m_Texts.assign(m_Data.SavedCharacters.size(), std::string());
    // Taken before the read: a change in between makes the next use read again. A document
    // from the backup is not the file's, so the next use reads the file again.
    if (read.fileProblem.empty()) {
        m_Stamp = stamp;
        m_Path = path;
    }
    return read;
}

runtime::FileWriteResult SaveFileCache::Write(runtime::FileSystem& files, const std::string& path,
                                              std::size_t changed) {
    const auto& records = m_Data.SavedCharacters;
    m_Texts.resize(records.size());
    if (changed < m_Texts.size()) m_Texts[changed].clear();
    bool made = !records.empty();
    for (std::size_t i = 0; made && i < records.size(); ++i) {
        if (m_Texts[i].empty()) made = RecordText(records[i], m_Texts[i]);
    }
    runtime::FileWriteResult written;
    if (made) {
        std::string text(DOCUMENT_START);
        for (std::size_t i = 0; i < m_Texts.size(); ++i) {
            if (i > 0) text += RECORD_SEPARATOR;
            text += m_Texts[i];
        }
        text += DOCUMENT_END;
        written = files.WriteText(path, text, true);
    } else {
        // An empty list, or a record that cannot be written, which the whole-document writer
        // reports with its member path.
        written = WriteSaveFile(files, path, m_Data);
    }
    if (!written) {
        Forget();
        return written;
    }
    m_Stamp = files.Stamp(path);
    m_Path = path;
    return written;
}

}  // namespace riposte::customizer
