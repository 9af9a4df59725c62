#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/resources/resource_store.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::fuzz {

// Checks documents of every registered class the way the asset fuzzer does. A document whose
// "type" names an asset class goes through AssetDatabase::Load; one naming a class of another
// base is read as that base's value. Whatever reads is written, read back and deep-copied, and
// every copy must write the same text as the original; a value that was read must be writable.
// References resolve against one default asset of every asset class, named after its class;
// named resources against the texture "T_Skin", the sprite "Icon" and the object template "Coat".
class AssetDocuments {
public:
    AssetDocuments();

    // Checks `text` (stopping the process on a failed check) and returns the registered class
    // names of the values it created, nested ones included.
    std::set<std::string> Check(std::string_view text) const;

    // Every registered class's default value as a document, with its class name.
    std::vector<std::pair<std::string, std::string>> DefaultDocuments() const;

    const runtime::TypeRegistry& Types() const { return m_Types; }
    const runtime::ResourceStore& Resources() const { return m_Resources; }
    // The distinct names registered over every base.
    std::set<std::string> RegisteredNames() const;

private:
    runtime::TypeRegistry m_Types;
    runtime::AssetDatabase m_Assets;
    runtime::ResourceStore m_Resources;
};

}  // namespace riposte::fuzz
