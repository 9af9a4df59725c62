#pragma once

#include <string>

namespace riposte::runtime {

// The outcome of an operation that can fail for a reason outside the program (a bad file, a full
// disk): success with a value, or failure with a message naming what went wrong. Failures are
// values, never exceptions, and cannot be dropped silently: ignoring a Result is a compile error
// in our warnings-as-errors builds.
template <class T = void>
struct [[nodiscard]] Result {
    bool ok = true;
    std::string message;  // empty when ok
    T value{};            // meaningful only when ok

    // True on success.
    explicit operator bool() const { return ok; }
};

// Success, or failure with a message.
template <>
struct [[nodiscard]] Result<void> {
    bool ok = true;
    std::string message;  // empty when ok

    // True on success.
    explicit operator bool() const { return ok; }
};

}  // namespace riposte::runtime
