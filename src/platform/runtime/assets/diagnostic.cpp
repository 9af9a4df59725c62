/*
 * Formats one finding as a line of text and tallies a report's findings by severity. Both counts
 * are worked out from the list on each call, so appending a diagnostic leaves no total to update.
 */
#include "platform/runtime/assets/diagnostic.h"

#include <algorithm>

namespace riposte::runtime {

std::string Diagnostic::ToString() const {
    std::string text = severity == Severity::Warning ? "warning: " : "";
    if (!file.empty()) text += file + ": ";
    if (!pointer.empty()) text += pointer + ": ";
    text += message;
    if (line > 0) text += " (line " + std::to_string(line) + ")";
    return text;
}

std::size_t ContentReport::ErrorCount() const {
    return static_cast<std::size_t>(
        std::count_if(diagnostics.begin(), diagnostics.end(), [](const Diagnostic& diagnostic) {
            return diagnostic.severity == Diagnostic::Severity::Error;
        }));
}

// Relies on Severity having just two members: whatever is not an error counts as a warning.
std::size_t ContentReport::WarningCount() const { return diagnostics.size() - ErrorCount(); }

}  // namespace riposte::runtime
