#include <filesystem>
#include <ostream>
#include <string>

#include "duel/content.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/serialization/type_registry.h"
#include "riposte/command.h"

namespace riposte::command {
namespace {

constexpr std::string_view HELP = R"(usage: riposte validate DIR

Loads every *.json under DIR strictly and reports each problem with its file, member and line.
Exit status 0 with no errors, 1 with errors; warnings are printed and never fatal.
)";

}  // namespace

int RunValidate(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::string folder;
    for (const std::string_view arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << HELP;
            return EXIT_OK;
        }
        if (arg.starts_with("-")) {
            return UsageError(err, "validate", "unknown option '" + std::string(arg) + "'");
        }
        if (!folder.empty()) return UsageError(err, "validate", "one folder only");
        folder = arg;
    }
    if (folder.empty()) return UsageError(err, "validate", "expected DIR");
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored)) {
        err << folder << ": not a folder\n";
        return EXIT_USAGE;
    }

    runtime::TypeRegistry types;
    duel::RegisterContentTypes(types);
    runtime::AssetDatabase assets;
    const duel::ContentProblems problems = duel::LoadContent(folder, assets, types, true);
    for (const std::string& warning : problems.warnings) out << "warning: " << warning << '\n';
    for (const std::string& error : problems.errors) err << "error: " << error << '\n';
    out << folder << ": " << assets.Assets().size() << " assets, " << problems.errors.size()
        << " errors, " << problems.warnings.size() << " warnings\n";
    return problems ? EXIT_OK : EXIT_FAILED;
}

}  // namespace riposte::command
