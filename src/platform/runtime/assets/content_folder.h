#pragma once

#include <filesystem>

#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/assets/diagnostic.h"

namespace riposte::runtime {

class ResourceStore;
class TypeRegistry;

// How a content folder is read.
struct ContentOptions {
    // Also report unknown members, enumeration numbers that name no member, numbers outside
    // their field's range and each asset type's own checks (Asset::Validate), whose designer
    // lints are warnings.
    bool strict = false;
    // Where the textures, sprites and object templates that documents name are found; without
    // it a document naming one is an error.
    const ResourceStore* resources = nullptr;
};

// Loads every `*.json` file under `folder` (recursively, in sorted path order) as an asset
// document `{"type": "Skill", "m_Name": "Slash", ...}`, creating each through `types`. The
// documents may come in any order: every asset is created first, then every document is read,
// so references resolve against all of them and the assets `assets` already holds. A file that
// cannot be read or parsed, an unknown type, a missing or duplicate name, a missing reference
// and a cycle of references are errors. With no error every asset is added to `assets`; with
// any, none is.
ContentReport LoadContentFolder(const std::filesystem::path& folder, AssetDatabase& assets,
                                const TypeRegistry& types, const ContentOptions& options = {});

}  // namespace riposte::runtime
