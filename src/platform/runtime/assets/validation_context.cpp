/*
 * Turns a problem reported at a JSON pointer into a diagnostic with a line number. Error and
 * Warning both go through Add, which splits the pointer into a member path, looks that path up in
 * the raw text for the line, and rebuilds the stored pointer from the path. Splitting needs the
 * parsed document, because a token such as "2" is an index in a list but a key in an object.
 */
#include "platform/runtime/assets/validation_context.h"

#include <charconv>

namespace riposte::runtime {

namespace {

// Undoes the escaping of JsonPointerOf in a single pass from left to right, so "~01" gives "~1"
// and not "/". A '~' that ends the token is kept.
std::string Unescaped(std::string_view token) {
    std::string text;
    for (std::size_t at = 0; at < token.size(); ++at) {
        if (token[at] == '~' && at + 1 < token.size()) {
            text += token[at + 1] == '1' ? '/' : '~';
            ++at;
        } else {
            text += token[at];
        }
    }
    return text;
}

}  // namespace

ValidationContext::ValidationContext(std::string_view file, std::string_view text,
                                     const Json& document, std::vector<Diagnostic>& diagnostics)
    : m_File(file), m_Text(text), m_Document(document), m_Diagnostics(diagnostics) {}

void ValidationContext::Error(std::string_view pointer, std::string message) {
    Add(Diagnostic::Severity::Error, pointer, std::move(message));
}

void ValidationContext::Warning(std::string_view pointer, std::string message) {
    Add(Diagnostic::Severity::Warning, pointer, std::move(message));
}

void ValidationContext::Add(Diagnostic::Severity severity, std::string_view pointer,
                            std::string message) {
    const std::vector<JsonPathStep> path = PathOfPointer(m_Document, pointer);
    m_Diagnostics.push_back(DiagnosticAt(severity, m_File, m_Text, path, std::move(message)));
}

std::string JsonPointerOf(std::span<const JsonPathStep> path) {
    std::string pointer;
    for (const JsonPathStep& step : path) {
        pointer += '/';
        if (step.isIndex) {
            pointer += std::to_string(step.index);
            continue;
        }
        for (char c : step.key) {
            if (c == '~') {
                pointer += "~0";
            } else if (c == '/') {
                pointer += "~1";
            } else {
                pointer += c;
            }
        }
    }
    return pointer;
}

std::vector<JsonPathStep> PathOfPointer(const Json& document, std::string_view pointer) {
    std::vector<JsonPathStep> path;
    const Json* at = &document;
    // Each pass takes off one '/' and its token, so the rest is empty or starts with '/' again. An
    // empty pointer gives an empty path, meaning the whole document.
    while (pointer.starts_with('/')) {
        pointer.remove_prefix(1);
        const std::string_view token = pointer.substr(0, pointer.find('/'));
        pointer.remove_prefix(token.size());
        std::size_t index = 0;
        const char* end = token.data() + token.size();
        // The number must use up the token: in "2x" parsing stops at the 'x', so the step becomes
        // a key.
        const bool isIndex =
            at != nullptr && at->is_array() && std::from_chars(token.data(), end, index).ptr == end;
        if (isIndex) {
            path.push_back({{}, index, true});
            // An index past the end is still kept as an index step, but `at` becomes null, so the
            // tokens after it all become keys.
            at = index < at->size() ? &(*at)[index] : nullptr;
        } else {
            path.push_back({Unescaped(token)});
            const bool found = at != nullptr && at->is_object() && at->contains(path.back().key);
            at = found ? &(*at)[path.back().key] : nullptr;
        }
    }
    return path;
}

Diagnostic DiagnosticAt(Diagnostic::Severity severity, std::string_view file, std::string_view text,
                        std::span<const JsonPathStep> path, std::string message) {
    // Without text the line is 0, which ToString leaves out.
    const std::size_t line = text.empty() ? 0 : FindJsonLine(text, path);
    return {severity, std::string(file), JsonPointerOf(path), static_cast<int>(line),
            std::move(message)};
}

}  // namespace riposte::runtime
