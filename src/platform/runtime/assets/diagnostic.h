#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace riposte::runtime {

// One problem found in authored content: how grave, the file, the JSON pointer of the member
// (`/m_Combos/2/m_Skill`; empty for the whole file), the line (0 when unknown) and what is wrong.
struct Diagnostic {
    enum class Severity { Error, Warning };

    Severity severity = Severity::Error;
    std::string file;
    std::string pointer;
    int line = 0;
    std::string message;

    // "file: pointer: message (line N)", leaving out the parts that are empty; warnings start
    // with "warning: ".
    std::string ToString() const;
};

// What loading or validating content found.
struct ContentReport {
    std::vector<Diagnostic> diagnostics;

    bool HasErrors() const { return ErrorCount() != 0; }
    std::size_t ErrorCount() const;
    std::size_t WarningCount() const;
};

}  // namespace riposte::runtime
