#include "platform/runtime/assets/content_folder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "platform/runtime/assets/validation_context.h"
#include "platform/runtime/io/file_system.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::runtime {

namespace {

using Severity = Diagnostic::Severity;

// One file of the folder as it is loaded.
struct Document {
    std::string file;  // as messages name it: the path below the folder
    std::string text;
    Json json;
    std::shared_ptr<Asset> asset;
    std::vector<JsonReadReference> references;
    bool read = false;  // its fields were read without an error
};

// The `*.json` files under `folder`, sorted by path.
std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder,
                                                std::vector<Diagnostic>& diagnostics) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::recursive_directory_iterator();
         entries.increment(error)) {
        // Anything named *.json but a folder is content: one that cannot be read is reported.
        if (entries->path().extension() == ".json" && !entries->is_directory(error))
            files.push_back(entries->path());
    }
    if (error) {
        diagnostics.push_back({Severity::Error,
                               folder.string(),
                               {},
                               0,
                               "cannot list the folder: " + error.message()});
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Reads a content file through the file system's reader, which takes only regular files up to
// its size cap and never blocks (a named pipe called "*.json" would otherwise hang the load).
// Empty when the file was read; otherwise the problem, without the path.
std::string ReadText(const std::filesystem::path& path, std::string& text) {
    FileReadResult read = FileSystem().ReadText(path);
    if (read) {
        text = std::move(read.text);
        return {};
    }
    const std::string prefix = path.string() + ": ";
    if (read.message.starts_with(prefix))
        return "cannot be read: " + read.message.substr(prefix.size());
    return "cannot be read";
}

// A parse error as a diagnostic: the parser's "<reason> (line L, column C)" becomes the line L
// and the message "<reason> at column C", so the line is not given twice.
Diagnostic ParseDiagnostic(std::string file, std::string message) {
    Diagnostic diagnostic{Severity::Error, std::move(file), {}, 0, std::move(message)};
    const std::size_t at = diagnostic.message.rfind(" (line ");
    if (at == std::string::npos) return diagnostic;
    diagnostic.line = std::atoi(diagnostic.message.c_str() + at + 7);
    const std::size_t column = diagnostic.message.find(", column ", at);
    std::string rest = column == std::string::npos
                           ? std::string()
                           : " at column " + diagnostic.message.substr(column + 9);
    if (!rest.empty()) rest.pop_back();  // the closing parenthesis
    diagnostic.message = diagnostic.message.substr(0, at) + rest;
    return diagnostic;
}

// Empties every asset reference of an object, nested values and lists included, so assets that
// refer to each other in a cycle can be freed. Leaves every other field as it is.
class ReferenceRelease final : public FieldVisitor {
public:
    bool IsReading() const override { return true; }
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, std::int64_t&, std::int64_t, std::int64_t) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, double&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, std::int64_t&, std::span<const EnumName>) override {}
    bool BeginObject(std::string_view) override { return true; }
    void EndObject() override {}
    void Array(std::string_view, ArraySlot& slot) override {
        for (std::size_t index = 0; index < slot.Size(); ++index)
            slot.VisitElement(*this, index);
    }
    void Polymorphic(std::string_view, PolymorphicSlot& slot) override {
        if (!slot.IsEmpty()) slot.VisitFields(*this);
    }
    void Reference(std::string_view, AssetSlot& slot) override {
        static_cast<void>(slot.Set(nullptr));  // an empty reference fits every slot
    }
    void Resource(std::string_view, ResourceSlot&) override {}
};

class FolderLoader {
public:
    FolderLoader(const std::filesystem::path& folder, const AssetDatabase& assets,
                 const TypeRegistry& types, const ContentOptions& options)
        : m_Folder(folder), m_Assets(assets), m_Types(types), m_Options(options) {}

    std::vector<std::shared_ptr<Asset>> Load() {
        for (const std::filesystem::path& path : ContentFiles(m_Folder, m_Diagnostics))
            Create(path);
        // Every name is unique (Create refuses one the folder or the database already uses), so
        // every Add here and below succeeds.
        for (const std::shared_ptr<Asset>& asset : m_Assets.Assets())
            static_cast<void>(m_Staging.Add(asset));
        for (Document& document : m_Documents)
            static_cast<void>(m_Staging.Add(document.asset));
        for (Document& document : m_Documents)
            Read(document);
        FindCycles();
        // An asset's own checks may look into the assets it references, so they wait until
        // every document has been read.
        for (Document& document : m_Documents) {
            if (m_Options.strict && document.read) Validate(document);
        }
        std::vector<std::shared_ptr<Asset>> loaded;
        for (Document& document : m_Documents)
            loaded.push_back(document.asset);
        return loaded;
    }

    std::vector<Diagnostic>& Diagnostics() { return m_Diagnostics; }

private:
    void Error(const Document& document, std::span<const JsonPathStep> path, std::string message) {
        m_Diagnostics.push_back(
            DiagnosticAt(Severity::Error, document.file, document.text, path, std::move(message)));
    }

    // Reads and parses a file and creates its asset, named but otherwise default.
    void Create(const std::filesystem::path& path) {
        Document document{
            path.lexically_relative(m_Folder).generic_string(), {}, {}, {}, {}, false};
        if (std::string problem = ReadText(path, document.text); !problem.empty()) {
            m_Diagnostics.push_back({Severity::Error, document.file, {}, 0, std::move(problem)});
            return;
        }
        ParsedJson parsed = ParseJson(document.text, {});
        if (!parsed.result.ok) {
            m_Diagnostics.push_back(
                ParseDiagnostic(document.file, std::move(parsed.result.message)));
            return;
        }
        document.json = std::move(parsed.value);
        if (!document.json.is_object()) return Error(document, {}, "expected an asset document");
        const JsonPathStep type[] = {{std::string(TYPE_MEMBER)}};
        const JsonPathStep name[] = {{"m_Name"}};
        const auto typeName = document.json.find(TYPE_MEMBER);
        if (typeName == document.json.end() || !typeName->is_string())
            return Error(document, type, "expected a type name");
        document.asset = m_Types.Create<Asset>(typeName->get_ref<const std::string&>());
        if (document.asset == nullptr) {
            return Error(document, type,
                         "unknown type '" + typeName->get_ref<const std::string&>() + "'");
        }
        const auto assetName = document.json.find("m_Name");
        if (assetName == document.json.end() || !assetName->is_string() ||
            assetName->get_ref<const std::string&>().empty()) {
            return Error(document, name, "an asset needs a name");
        }
        document.asset->SetName(assetName->get_ref<const std::string&>());
        if (std::string other = NameTaken(document.asset->Name()); !other.empty()) {
            return Error(
                document, name,
                "duplicate asset name '" + document.asset->Name() + "' (also " + other + ")");
        }
        m_Documents.push_back(std::move(document));
    }

    // Where the name is already used: a file of the folder or the database; empty when not.
    std::string NameTaken(const std::string& name) const {
        if (m_Assets.Find(name) != nullptr) return "in the asset database";
        for (const Document& document : m_Documents)
            if (document.asset->Name() == name) return "in " + document.file;
        return {};
    }

    // Reads a document's fields into its asset, noting what a strict read finds.
    void Read(Document& document) {
        JsonReadReport report{m_Options.strict, {}, {}};
        const JsonReadOptions options{{&m_Types, &m_Staging, m_Options.resources},
                                      document.file,
                                      document.text,
                                      nullptr,
                                      &report};
        JsonReader reader(document.json, options);
        reader.Visit({}, *document.asset);
        if (reader.Failed()) return Error(document, reader.ErrorPath(), reader.Problem());
        for (JsonReadFinding& finding : report.findings)
            Error(document, finding.path, std::move(finding.problem));
        document.references = std::move(report.references);
        document.read = true;
    }

    void Validate(const Document& document) {
        ValidationContext context(document.file, document.text, document.json, m_Diagnostics);
        document.asset->Validate(context);
    }

    // Reports each cycle of references among the folder's assets once, at the reference that
    // closes it: shared ownership around a cycle would never be released.
    void FindCycles() {
        std::map<const Asset*, std::size_t> indexOf;
        for (std::size_t index = 0; index < m_Documents.size(); ++index)
            indexOf.emplace(m_Documents[index].asset.get(), index);
        enum class Mark { New, Open, Done };
        std::vector<Mark> marks(m_Documents.size(), Mark::New);
        std::vector<std::size_t> trail;
        const auto visit = [&](const auto& self, std::size_t index) -> void {
            marks[index] = Mark::Open;
            trail.push_back(index);
            for (const JsonReadReference& reference : m_Documents[index].references) {
                const auto target = indexOf.find(reference.asset.get());
                if (target == indexOf.end() || marks[target->second] == Mark::Done) continue;
                if (marks[target->second] == Mark::New) {
                    self(self, target->second);
                    continue;
                }
                std::string cycle;
                auto from = std::find(trail.begin(), trail.end(), target->second);
                for (; from != trail.end(); ++from)
                    cycle += m_Documents[*from].asset->Name() + " -> ";
                Error(m_Documents[index], reference.path,
                      "reference cycle: " + cycle + reference.asset->Name());
            }
            trail.pop_back();
            marks[index] = Mark::Done;
        };
        for (std::size_t index = 0; index < m_Documents.size(); ++index)
            if (marks[index] == Mark::New) visit(visit, index);
    }

    const std::filesystem::path& m_Folder;
    const AssetDatabase& m_Assets;
    const TypeRegistry& m_Types;
    const ContentOptions& m_Options;
    AssetDatabase m_Staging;
    std::vector<Document> m_Documents;
    std::vector<Diagnostic> m_Diagnostics;
};

}  // namespace

ContentReport LoadContentFolder(const std::filesystem::path& folder, AssetDatabase& assets,
                                const TypeRegistry& types, const ContentOptions& options) {
    ContentReport report;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        report.diagnostics.push_back({Severity::Error, folder.string(), {}, 0, "is not a folder"});
        return report;
    }
    FolderLoader loader(folder, assets, types, options);
    std::vector<std::shared_ptr<Asset>> loaded = loader.Load();
    report.diagnostics = std::move(loader.Diagnostics());
    if (report.HasErrors()) {
        ReferenceRelease release;
        for (const std::shared_ptr<Asset>& asset : loaded)
            release.Visit({}, *asset);
        return report;
    }
    for (std::shared_ptr<Asset>& asset : loaded)
        static_cast<void>(assets.Add(std::move(asset)));
    return report;
}

}  // namespace riposte::runtime
