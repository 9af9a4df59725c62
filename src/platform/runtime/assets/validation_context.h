#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/assets/diagnostic.h"
#include "platform/runtime/serialization/json_text.h"

namespace riposte::runtime {

// Where an asset's own checks report what they find: each problem at a JSON pointer into the
// document the asset was read from (`/m_Combos/m_Roots/1`), which gives the line.
class ValidationContext {
public:
    // `file`, `text` and `document` (the text parsed) must outlive the context; diagnostics go
    // to `diagnostics`.
    ValidationContext(std::string_view file, std::string_view text, const Json& document,
                      std::vector<Diagnostic>& diagnostics);

    void Error(std::string_view pointer, std::string message);
    void Warning(std::string_view pointer, std::string message);

    // The document the asset was read from.
    const Json& Document() const { return m_Document; }

private:
    void Add(Diagnostic::Severity severity, std::string_view pointer, std::string message);

    std::string_view m_File;
    std::string_view m_Text;
    const Json& m_Document;
    std::vector<Diagnostic>& m_Diagnostics;
};

// The JSON pointer of a member path: `/m_Combos/2/m_Skill` (with "~" and "/" escaped).
std::string JsonPointerOf(std::span<const JsonPathStep> path);

// The member path a JSON pointer names in `document`: a step into a list is an index. Steps
// past what the document holds are kept as member names.
std::vector<JsonPathStep> PathOfPointer(const Json& document, std::string_view pointer);

// A diagnostic at `path` in the text `text` of `file`.
Diagnostic DiagnosticAt(Diagnostic::Severity severity, std::string_view file, std::string_view text,
                        std::span<const JsonPathStep> path, std::string message);

}  // namespace riposte::runtime
