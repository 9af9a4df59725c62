#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace riposte::runtime {
class AssetDatabase;
class TypeRegistry;
}  // namespace riposte::runtime

namespace riposte::duel {

// Registers every class authored content may name: the framework's, melee's, the
// customizer's and the duel runner's.
void RegisterContentTypes(runtime::TypeRegistry& types);

// What loading a content folder found: one message per problem, each naming its file; warnings
// never stop a load.
struct ContentProblems {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

    explicit operator bool() const { return errors.empty(); }
};

// Loads every `*.json` under `folder` into `assets`, whatever the order of the files;
// `strict` adds the checks of validation (unknown members, ranges, lints).
ContentProblems LoadContent(const std::filesystem::path& folder, runtime::AssetDatabase& assets,
                            const runtime::TypeRegistry& types, bool strict = false);

}  // namespace riposte::duel
