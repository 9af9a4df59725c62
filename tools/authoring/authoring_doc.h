#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace riposte::runtime {
class TypeRegistry;
}

namespace riposte::authoring {

// What each asset type a designer authors is for, by registered name; empty for a type that
// has no description yet.
std::string_view PurposeOf(std::string_view typeName);

// The example the guide shows for the document `name` names: the first shipped file of its type
// under `assets` (content/ for asset types, scenarios/ for the scenario file), or a minimal
// document when none is shipped.
struct Example {
    std::string shownAs;  // the file's path under `assetsShownAs`; empty for a minimal document
    std::string text;
};
Example ExampleOf(std::string_view name, const std::filesystem::path& assets,
                  std::string_view assetsShownAs);

// The text of docs/authoring.md: for each document with a schema (SchemaNames), what it is for,
// its members with their types, defaults and ranges (from the same schema, so the guide cannot
// drift from the readers), and its ExampleOf.
std::string AuthoringDoc(const runtime::TypeRegistry& types, const std::filesystem::path& assets,
                         std::string_view assetsShownAs);

}  // namespace riposte::authoring
