#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/assets/asset.h"
#include "platform/runtime/serialization/read_result.h"

namespace riposte::runtime {

class TypeRegistry;

// The assets of a World by name, each held shared for as long as the database lives. Readers
// resolve asset references through it.
class AssetDatabase {
public:
    // Adds `asset` under its name; false (nothing added) when the name is empty or already
    // taken. Throws ArgumentError for a null asset.
    [[nodiscard]] bool Add(std::shared_ptr<Asset> asset);

    // The asset named `name`; null when there is none.
    std::shared_ptr<Asset> Find(std::string_view name) const;
    // The asset named `name` when it is a `T`; null otherwise.
    template <class T>
    std::shared_ptr<T> Find(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(Find(name));
    }

    // Reads an asset document, `{"type": "Skill", "m_Name": "Slash", ...fields}`, creating the
    // asset through `types` (registered for the base Asset) and adding it. References resolve
    // against the assets added before. On error nothing is added and the message names
    // `fileName`, the member path and the line.
    ReadResult Load(std::string_view text, std::string_view fileName, const TypeRegistry& types);

    // Every asset, in the order added.
    const std::vector<std::shared_ptr<Asset>>& Assets() const { return m_Assets; }

private:
    std::vector<std::shared_ptr<Asset>> m_Assets;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_ByName;
};

}  // namespace riposte::runtime
