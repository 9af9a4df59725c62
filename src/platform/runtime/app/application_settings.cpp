/*
 * Picks the default folder for persistent files from the environment.
 */
#include "platform/runtime/app/application_settings.h"

#include <cstdlib>

namespace riposte::runtime {

namespace {
std::filesystem::path DefaultDataDirectory() {
    // A variable that is set but empty counts as unset; otherwise the result would be a relative
    // path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share";
    }
    // Last resort when neither variable gives a directory.
    return std::filesystem::temp_directory_path();
}
}  // namespace

ApplicationSettings::ApplicationSettings()
    : m_PersistentDataPath(DefaultDataDirectory() / "riposte") {}

}  // namespace riposte::runtime
