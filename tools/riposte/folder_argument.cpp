/*
 * Parses the arguments of subcommands that take a single folder, so that they share the same
 * checks and messages.
 */
#include <filesystem>
#include <ostream>
#include <string>

#include "riposte/command.h"

namespace riposte::command {

// An empty result means go on, with `folder` naming an existing directory; a value is the exit
// status to return at once, after help or an error.
std::optional<int> ReadFolderArgument(std::span<const std::string_view> args,
                                      const FolderCommand& command, std::ostream& out,
                                      std::ostream& err, std::string& folder) {
    folder.clear();
    for (const std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << command.help;
            return EXIT_OK;
        }
        if (arg.starts_with("-")) {
            return UsageError(err, command.name, "unknown option '" + std::string(arg) + "'");
        }
        if (!folder.empty()) return UsageError(err, command.name, "one folder only");
        folder = arg;
    }
    if (folder.empty()) {
        return UsageError(err, command.name, "expected " + std::string(command.placeholder));
    }
    // The overload with an error code does not throw, so a missing or unreadable path gets the
    // same message as a plain file.
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        err << folder << ": not a folder\n";
        return EXIT_USAGE;
    }
    return std::nullopt;
}

}  // namespace riposte::command
