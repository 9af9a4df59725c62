// Asset documents of every registered class through the loader, then written, read back and
// deep-copied (see AssetDocuments).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/asset_documents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const riposte::fuzz::AssetDocuments documents;  // read-only after construction
    documents.Check(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
