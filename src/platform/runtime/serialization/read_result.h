#pragma once

#include <string>

namespace riposte::runtime {

// Outcome of reading authored or saved data. Bad data is never thrown: the message names the
// file, the member path and the line, e.g.
// `skills/slash.json: m_Strike.m_Predictions: expected an integer (line 12)`.
struct ReadResult {
    bool ok = true;
    std::string message;  // empty when ok

    // True when the data was read.
    explicit operator bool() const { return ok; }
};

}  // namespace riposte::runtime
