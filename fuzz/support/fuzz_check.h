#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace riposte::fuzz {

// Stops the run with `what` when `condition` fails: libFuzzer keeps the input as a crash.
inline void FuzzCheck(bool condition, std::string_view what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace riposte::fuzz
