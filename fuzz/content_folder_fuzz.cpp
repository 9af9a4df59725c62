// The content-folder loader and validator: the input is a folder of documents, separated by
// lines "=== <relative path>" (the first document needs none: it is "0.json"). The folder is
// loaded once leniently and once strictly, with resources for documents to name. A load with an
// error adds nothing; one without adds one asset per document, each of which must write.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/runtime/assets/content_folder.h"
#include "platform/runtime/serialization/json_writer.h"
#include "support/asset_documents.h"
#include "support/fuzz_check.h"

using namespace riposte;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view SEPARATOR = "\n=== ";

// A fresh folder of this process for the documents; removed at exit.
const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "riposte-content-fuzz-XXXXXX").string();
        fuzz::FuzzCheck(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary folder");
        std::atexit([] { fs::remove_all(Folder()); });
        return fs::path(pattern);
    }();
    return folder;
}

// Writes the documents of `input` into the emptied folder; returns how many files they make (a
// name written twice is one file, holding the later text).
std::size_t WriteDocuments(std::string_view input) {
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    std::set<fs::path> documents;
    std::size_t count = 0;
    std::string name = "0.json";
    while (true) {
        const std::size_t end = input.find(SEPARATOR);
        const fs::path path = (Folder() / name).lexically_normal();
        // A name that leaves the folder, names it, or holds a NUL (the file system would cut the
        // name there) is kept inside under a plain name.
        const bool inside = path.string().starts_with(Folder().string() + "/") &&
                            name.find('\0') == std::string::npos;
        const fs::path target = inside ? path : Folder() / (std::to_string(count) + ".json");
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        std::ofstream(target, std::ios::binary) << input.substr(0, end);
        if (target.extension() == ".json" && fs::is_regular_file(target, error))
            documents.insert(target);
        ++count;
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + SEPARATOR.size());
        const std::size_t lineEnd = input.find('\n');
        name = std::string(input.substr(0, lineEnd));
        input.remove_prefix(lineEnd == std::string_view::npos ? input.size() : lineEnd + 1);
    }
    return documents.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::AssetDocuments documents;  // read-only after construction
    const runtime::ResourceStore& resources = documents.Resources();
    const std::size_t count =
        WriteDocuments(std::string_view(reinterpret_cast<const char*>(data), size));
    for (bool strict : {false, true}) {
        runtime::AssetDatabase assets;
        const runtime::ContentReport report =
            runtime::LoadContentFolder(Folder(), assets, documents.Types(), {strict, &resources});
        for (const runtime::Diagnostic& diagnostic : report.diagnostics)
            fuzz::FuzzCheck(!diagnostic.message.empty(), "a diagnostic without a message");
        if (report.HasErrors()) {
            fuzz::FuzzCheck(assets.Assets().empty(), "a load with errors added assets");
            continue;
        }
        fuzz::FuzzCheck(assets.Assets().size() == count, "a clean load lost a document");
        const runtime::SerializationContext context{&documents.Types(), &assets, &resources};
        for (const std::shared_ptr<runtime::Asset>& asset : assets.Assets()) {
            const runtime::WriteResult written = runtime::WriteJson(*asset, context);
            fuzz::FuzzCheck(written.ok, "a loaded asset cannot be written: " + written.message);
        }
    }
    return 0;
}
