// Writes the fuzzers' seed corpora from the writers' own output, one folder per fuzzer:
//   fuzz_seeds <output folder> [content folder ...]
// Asset documents are every registered class's default document, plus every .json file below
// the content folders; the figure of registered classes the seeds reach is printed, and the run
// fails unless it is every one.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "customizer/records/tailor_save_data.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/json_writer.h"
#include "support/asset_documents.h"
#include "support/fuzz_check.h"

using namespace riposte;
namespace fs = std::filesystem;

namespace {

// Makes the parent folders first, so a caller can name a fuzzer's corpus folder that does not
// exist yet. Binary mode keeps the bytes as given, with no newline translation, since a seed's
// newlines are part of its format.
void WriteFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A failed open is caught here too: the stream stays in its failed state through the write.
    fuzz::FuzzCheck(static_cast<bool>(out), "cannot write " + path.string());
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fills only what every kind of property shares; the caller then sets the one value member (float,
// string or colour) that fits the list the property goes into.
customizer::Tailor_Property Property(std::string name, int slot, std::string tag) {
    customizer::Tailor_Property property;
    property.propertyName = std::move(name);
    property.materialIndex = slot;
    property.meshTag = std::move(tag);
    return property;
}

// A record touching every kind of entry the customizer applies.
customizer::Tailor_CharacterData FullRecord(std::string name) {
    customizer::Tailor_CharacterData record;
    record.CharacterName = std::move(name);
    record.CharacterPrefab = "Character";
    customizer::Tailor_Property weight = Property("BodyCustomization_Weight", -1, {});
    weight.floatValue = 0.2f;
    customizer::Tailor_Property nose = Property("Face.mod_nose_size", -1, {});
    nose.floatValue = 0.7f;
    record.Blendshapes = {weight, nose};
    record.HairNames = {"", "Bun"};
    record.ApparelNames = {"Coat"};
    record.ApparelMaterials = {1};
    customizer::Tailor_Property freckles = Property("_Freckles_Strength", 0, "Head");
    freckles.floatValue = 0.75f;
    record.FloatProperties = {freckles};
    customizer::Tailor_Property map = Property("_Color_Map", 0, "Head");
    map.stringValue = "T_Skin";
    record.TextureProperties = {map};
    customizer::Tailor_Property tint = Property("_Skin_Tint", -1, "Body");
    tint.colorValue = {0.5f, 0.25f, 1.0f, 1.0f};
    record.ColorProperties = {tint};
    return record;
}

// For records that are written without a serialization context, unlike the asset documents. The
// write result is checked before its value is turned into text.
template <class T>
std::string Text(const T& value) {
    const runtime::WriteResult written = runtime::WriteJson(value);
    fuzz::FuzzCheck(written.ok, written.message);
    return runtime::JsonText(written.value);
}

// Adds a document to a content-folder seed (see content_folder_fuzz.cpp).
void AddDocument(std::string& folder, const std::string& path, std::string_view text) {
    // The first document gets no separator line, so its path is dropped and the reader calls it
    // "0.json". Adding "{}" as a.json and then "[]" as b.json gives "{}", a line "=== b.json" and
    // "[]".
    if (!folder.empty()) folder += "\n=== " + path + "\n";
    folder += text;
}

// The asset-document seeds, and the content-folder seeds: every asset class's default document
// in one folder, and each content folder whole.
void WriteAssetSeeds(const fs::path& out, const std::vector<fs::path>& contentFolders) {
    // The folder names here and in main are the fuzzers' own names, one corpus each.
    const fs::path folder = out / "asset_document_fuzz";
    const fuzz::AssetDocuments documents;
    std::set<std::string> reached;
    std::string defaults;
    for (const auto& [name, text] : documents.DefaultDocuments()) {
        // Check runs the full load and round trip on the seed before it is written, and returns
        // the class names it reached, nested objects included. These pile up in `reached` for the
        // coverage figure below.
        reached.merge(documents.Check(text));
        WriteFile(folder / (name + ".json"), text);
        // Create gives null for a class that is not registered as an asset. Such a class still
        // gets its own seed above but stays out of the folder seed, because a document that is no
        // asset must not load and one error makes the whole folder add nothing.
        if (documents.Types().Create<runtime::Asset>(name) != nullptr)
            AddDocument(defaults, name + ".json", text);
    }
    WriteFile(out / "content_folder_fuzz" / "defaults", defaults);
    // Counts over all content folders and is not reset between them, so files of different folders
    // never share a seed name.
    std::size_t content = 0;
    for (const fs::path& root : contentFolders) {
        std::string whole;
        // This iterator throws when the root cannot be opened, and nothing here catches it, so a
        // wrong content folder ends the run. The order of the entries is unspecified, so the same
        // file may get another number on another machine.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string text = ReadFile(entry.path());
            reached.merge(documents.Check(text));
            WriteFile(folder / ("content-" + std::to_string(++content) + ".json"), text);
            // The path relative to the root keeps subfolders in the seed, so the folder fuzzer
            // rebuilds the same layout.
            AddDocument(whole, entry.path().lexically_relative(root).string(), text);
        }
        // Named by the running total, not by the index of the root: two roots with 3 and 2
        // documents give "content-3" and "content-5".
        WriteFile(out / "content_folder_fuzz" / ("content-" + std::to_string(content)), whole);
    }
    // Compared by name: a class counts as reached even if it only occurs nested inside another
    // class's document.
    const std::set<std::string> registered = documents.RegisteredNames();
    std::size_t covered = 0;
    for (const std::string& name : registered) {
        if (reached.contains(name)) {
            ++covered;
        } else {
            std::printf("fuzz_seeds: no seed reaches %s\n", name.c_str());
        }
    }
    std::printf(
        "fuzz_seeds: asset document seeds reach %zu of %zu registered classes "
        "(%zu content files)\n",
        covered, registered.size(), content);
    fuzz::FuzzCheck(covered == registered.size(), "the seeds miss registered classes");
}

}  // namespace

// With no content folder the range of argv below is empty, and the asset seeds are the default
// documents alone. A missing output folder argument returns 2 before anything is written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <output folder> [content folder ...]\n");
        return 2;
    }
    const fs::path out = argv[1];
    WriteAssetSeeds(out, std::vector<fs::path>(argv + 2, argv + argc));

    // The same object is written twice: first with no characters, then with one full record and
    // one default record side by side.
    customizer::Tailor_SaveData save;
    WriteFile(out / "save_file_fuzz" / "empty.json", Text(save));
    save.SavedCharacters = {FullRecord("Hero"), customizer::Tailor_CharacterData{}};
    WriteFile(out / "save_file_fuzz" / "two.json", Text(save));

    WriteFile(out / "character_apply_fuzz" / "full.json", Text(FullRecord("Hero")));
    WriteFile(out / "character_apply_fuzz" / "empty.json",
              Text(customizer::Tailor_CharacterData{}));

    // Written as raw text, not as JSON, because the colour fuzzer hands its whole input to the
    // parser.
    const char* colors[] = {"#fff", "#A0B1C2", "7f7f7f80", "#00000000", "#12345"};
    for (std::size_t i = 0; i < std::size(colors); ++i)
        WriteFile(out / "html_color_fuzz" / ("color-" + std::to_string(i)), colors[i]);

    // The newline in each text is the split the binding fuzzer makes: "<Mouse>/position" is the
    // path and "divideScreenSize" the processors.
    const char* bindings[] = {
        "<Touchscreen>/delta\nscaleVector2(x=2,y=0.5), invertVector2(invertX=false)",
        "<Touchscreen>/primaryTouch/position\ndivideScreenSize",
        "<Touchscreen>/touch1/delta\ndivideDeltaTime,invertVector2",
        "<Mouse>/position\ndivideScreenSize",
        "<Mouse>/leftButton\ninvert,scale(factor=2.5)",
        "<Keyboard>/space\nscale(factor=-1)",
    };
    for (std::size_t i = 0; i < std::size(bindings); ++i)
        WriteFile(out / "input_binding_fuzz" / ("binding-" + std::to_string(i)), bindings[i]);
    std::printf("fuzz_seeds: wrote the seeds to %s\n", out.c_str());
    return 0;
}
