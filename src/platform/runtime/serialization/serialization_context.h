#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace riposte::runtime {

class Asset;
class AssetDatabase;
class ResourceStore;
class TypeRegistry;

// What readers and writers consult besides the object: both may be null when the data holds no
// polymorphic values or asset references. Neither is owned; both must outlive the call.
struct SerializationContext {
    const TypeRegistry* types = nullptr;       // creates and names polymorphic values
    const AssetDatabase* assets = nullptr;     // resolves asset references by name when reading
    const ResourceStore* resources = nullptr;  // resolves named resources when reading
};

// Assets referenced by a deep copy, which writes references as indices into this list instead
// of names, so a copy keeps sharing assets that no database holds.
using SharedAssets = std::vector<std::shared_ptr<Asset>>;

// The member naming the class of a polymorphic value: `{"type": "StrikerCapsule", ...}`.
inline constexpr std::string_view TYPE_MEMBER = "type";

}  // namespace riposte::runtime
