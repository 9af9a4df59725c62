/*
 * Keeps assets in two views that Add fills together, a name map for lookup and a list for order.
 * Load reads a document into an asset it alone owns and hands it to Add only once it is complete
 * and named.
 */
#include "platform/runtime/assets/asset_database.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_reader.h"

namespace riposte::runtime {

bool AssetDatabase::Add(std::shared_ptr<Asset> asset) {
    if (asset == nullptr) throw ArgumentError("AssetDatabase::Add: the asset is null");
    if (asset->Name().empty() || m_ByName.contains(asset->Name())) return false;
    m_ByName.emplace(asset->Name(), asset);
    m_Assets.push_back(std::move(asset));
    return true;
}

std::shared_ptr<Asset> AssetDatabase::Find(std::string_view name) const {
    auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : found->second;
}

ReadResult AssetDatabase::Load(std::string_view text, std::string_view fileName,
                               const TypeRegistry& types) {
    std::unique_ptr<Asset> asset;
    // The asset is not in the database yet, so a reference to its own name cannot resolve to it.
    ReadResult result = ReadJsonText(text, asset, fileName, SerializationContext{&types, this});
    if (!result.ok) return result;
    if (asset == nullptr) return ReadError(fileName, {}, "expected an asset, not null", text);
    const JsonPathStep name[] = {{"m_Name"}};
    if (asset->Name().empty()) return ReadError(fileName, name, "an asset needs a name", text);
    // Copied first because the asset is moved from below, while the error message still needs the
    // name.
    const std::string assetName = asset->Name();
    if (!Add(std::move(asset)))
        return ReadError(fileName, name, "an asset named '" + assetName + "' already exists", text);
    return result;
}

}  // namespace riposte::runtime
