#pragma once

#include <filesystem>
#include <string>

#include "platform/runtime/assets/diagnostic.h"

namespace riposte::runtime {
class AssetDatabase;
class TypeRegistry;
}  // namespace riposte::runtime

namespace riposte::duel {

// Registers every class authored content may name: the framework's (with the runtime's
// assets), melee's and the customizer's. Call once per registry.
void RegisterContentTypes(runtime::TypeRegistry& types);

// Loads every `*.json` under `folder` into `assets`, in any file order; `strict` adds the
// checks of validation (unknown members, ranges, designer lints as warnings).
runtime::ContentReport LoadContent(const std::filesystem::path& folder,
                                   runtime::AssetDatabase& assets,
                                   const runtime::TypeRegistry& types, bool strict = false);

// The first error LoadContent reported for `folder`, its file named by the path through
// `folder` (a problem with the folder itself names just the folder); empty when there is none.
std::string FirstContentError(const std::filesystem::path& folder,
                              const runtime::ContentReport& report);

}  // namespace riposte::duel
