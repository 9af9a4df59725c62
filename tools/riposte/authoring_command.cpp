/*
 * Prints the authoring guide for a given assets folder. The shared folder reader deals with help
 * and bad arguments; after that the content types are registered and the guide text is built from
 * them and the folder.
 */
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "authoring/authoring_doc.h"
#include "duel/content.h"
#include "platform/runtime/serialization/type_registry.h"
#include "riposte/command.h"

namespace riposte::command {
namespace {

constexpr std::string_view AUTHORING_HELP = R"(usage: riposte authoring ASSETS

Prints the authoring guide (docs/authoring.md): every asset type and the scenario file with its
members, types, defaults and ranges, from the readers' own field lists, and an example from
ASSETS (the shipped assets folder: content/ and scenarios/).
)";

}  // namespace

int RunAuthoring(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::string folder;
    const FolderCommand command{"authoring", AUTHORING_HELP, "ASSETS"};
    if (const std::optional<int> done = ReadFolderArgument(args, command, out, err, folder)) {
        return *done;
    }
    // Starts out empty, so the content types have to be registered before AuthoringDoc is handed
    // the registry.
    runtime::TypeRegistry types;
    duel::RegisterContentTypes(types);
    const std::filesystem::path path(folder);
    out << authoring::AuthoringDoc(types, path, path.filename().generic_string());
    return EXIT_OK;
}

}  // namespace riposte::command
