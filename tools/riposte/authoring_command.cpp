#include <filesystem>
#include <ostream>
#include <string>

#include "authoring/authoring_doc.h"
#include "duel/content.h"
#include "platform/runtime/serialization/type_registry.h"
#include "riposte/command.h"

namespace riposte::command {
namespace {

constexpr std::string_view HELP = R"(usage: riposte authoring ASSETS

Prints the authoring guide (docs/authoring.md): every asset type and the scenario file with its
members, types, defaults and ranges, from the readers' own field lists, and an example from
ASSETS (the shipped assets folder: content/ and scenarios/).
)";

}  // namespace

int RunAuthoring(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::string folder;
    for (const std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << HELP;
            return EXIT_OK;
        }
        if (arg.starts_with("-")) {
            return UsageError(err, "authoring", "unknown option '" + std::string(arg) + "'");
        }
        if (!folder.empty()) return UsageError(err, "authoring", "one folder only");
        folder = arg;
    }
    if (folder.empty()) return UsageError(err, "authoring", "expected ASSETS");
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        err << folder << ": not a folder\n";
        return EXIT_USAGE;
    }
    runtime::TypeRegistry types;
    duel::RegisterContentTypes(types);
    const std::filesystem::path path(folder);
    out << authoring::AuthoringDoc(types, path, path.filename().generic_string());
    return EXIT_OK;
}

}  // namespace riposte::command
