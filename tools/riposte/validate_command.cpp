/*
 * Implements the validate subcommand: loads a folder's content against the registered types and
 * prints what the loader reported. The diagnostics are split between the two streams by severity,
 * and a summary line with the counts closes the output.
 */
#include <optional>
#include <ostream>
#include <string>

#include "duel/content.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/serialization/type_registry.h"
#include "riposte/command.h"

namespace riposte::command {
namespace {

constexpr std::string_view VALIDATE_HELP = R"(usage: riposte validate DIR

Loads every *.json under DIR strictly and reports each problem with its file, member and line.
Exit status 0 with no errors, 1 with errors; warnings are printed and never fatal.
)";

}  // namespace

int RunValidate(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::string folder;
    const FolderCommand command{"validate", VALIDATE_HELP, "DIR"};
    // A value here means help was printed or the arguments were refused, so nothing is loaded.
    if (const std::optional<int> done = ReadFolderArgument(args, command, out, err, folder)) {
        return *done;
    }

    runtime::TypeRegistry types;
    duel::RegisterContentTypes(types);
    runtime::AssetDatabase assets;
    const runtime::ContentReport report = duel::LoadContent(folder, assets, types, true);
    // Warnings go with the summary; errors go to standard error, one line each.
    for (const runtime::Diagnostic& diagnostic : report.diagnostics) {
        // The conditional selects a stream, and "error: " is written as part of choosing `err`;
        // other diagnostics go to `out` without that prefix.
        const bool isError = diagnostic.severity == runtime::Diagnostic::Severity::Error;
        (isError ? err << "error: " : out) << diagnostic.ToString() << '\n';
    }
    out << folder << ": " << assets.Assets().size() << " assets, " << report.ErrorCount()
        << " errors, " << report.WarningCount() << " warnings\n";
    // Errors alone decide the status: a folder with warnings only still gives EXIT_OK.
    return report.HasErrors() ? EXIT_FAILED : EXIT_OK;
}

}  // namespace riposte::command
