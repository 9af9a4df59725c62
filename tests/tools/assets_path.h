#pragma once

#include <filesystem>

namespace riposte::testing {

// The shipped content and scenarios of the source tree.
inline std::filesystem::path AssetsPath() { return RIPOSTE_ASSETS_DIR; }
inline std::filesystem::path ScenarioPath(const char* name) {
    return AssetsPath() / "scenarios" / name;
}

}  // namespace riposte::testing
