/*
 * Checks asset documents against every registered class and supplies the documents and class names
 * that seeds are made from. The constructor fills a type registry, a resource store and a database
 * with one asset per asset class; the other methods only read these. Check sends a text through
 * the asset loader and, for each base that can create its type, through the value reader, then
 * requires both to agree. Values that read are written, read back and deep-copied, and the classes
 * found in the result are returned. DefaultDocuments and RegisteredNames walk the same bases, so
 * their names can be held against what Check reached.
 */
#include "support/asset_documents.h"

#include <memory>
#include <type_traits>

#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/serialization/deep_copy.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/ui/sprite.h"
#include "support/fuzz_check.h"
#include "support/registered_types.h"

namespace riposte::fuzz {
namespace {

constexpr std::string_view FILE_NAME = "fuzz.json";

// The document `value` writes; a value that was read must write.
template <class T>
runtime::Json Written(const T& value, const runtime::SerializationContext& context) {
    runtime::WriteResult written = runtime::WriteJson(value, context);
    FuzzCheck(written.ok, "a value that was read cannot be written: " + written.message);
    // The move is needed: returning a member of a local would otherwise copy the whole document.
    return std::move(written.value);
}

// Adds the "type" of every object in `value` to `names`.
void CollectTypes(const runtime::Json& value, std::set<std::string>& names) {
    if (value.is_object()) {
        auto type = value.find(runtime::TYPE_MEMBER);
        if (type != value.end() && type->is_string()) names.insert(type->get<std::string>());
    }
    // Arrays and objects both descend into their elements, so {"type": "A", "x": [{"type": "B"}]}
    // adds A and B.
    if (value.is_structured()) {
        for (const runtime::Json& element : value)
            CollectTypes(element, names);
    }
}

// Writes `held`, reads the text back and deep-copies it: both copies must write the same text.
template <class Base>
runtime::Json RoundTrip(const Held<Base>& held, const runtime::SerializationContext& context) {
    // The first written text is the reference for both copies. One is read from that text, the
    // other is made straight from `held`, so a fault in the reader and one in the deep copy show
    // up separately.
    const runtime::Json document = Written(held, context);
    const std::string text = runtime::JsonText(document);
    Held<Base> back;
    const runtime::ReadResult read = runtime::ReadJsonText(text, back, "written.json", context);
    FuzzCheck(read.ok, "what was written does not read back: " + read.message);
    FuzzCheck(runtime::JsonText(Written(back, context)) == text, "the read-back copy differs");
    Held<Base> copy;
    const runtime::ReadResult copied = runtime::DeepCopy(held, copy, context);
    FuzzCheck(copied.ok, "the deep copy failed: " + copied.message);
    FuzzCheck(runtime::JsonText(Written(copy, context)) == text, "the deep copy differs");
    return document;
}

}  // namespace

AssetDocuments::AssetDocuments() {
    RegisterAllTypes(m_Types);
    auto skin = std::make_shared<runtime::Texture>("T_Skin", 64, 64);
    m_Resources.Add("T_Skin", skin);
    m_Resources.Add("Icon", std::make_shared<runtime::Sprite>("Icon", skin));
    m_Resources.Add("Coat", std::make_shared<runtime::ObjectTemplate>(
                                "Coat", [](runtime::SceneObject& /*root*/) {}));
    // The types must be registered by now, as this walks their names. Each asset is named after
    // its class, which gives documents an asset of every class to refer to.
    for (std::string_view name : m_Types.Names<runtime::Asset>()) {
        std::shared_ptr<runtime::Asset> asset = m_Types.Create<runtime::Asset>(name);
        asset->SetName(std::string(name));
        FuzzCheck(m_Assets.Add(std::move(asset)), "two asset classes share a name");
    }
}

std::set<std::string> AssetDocuments::Check(std::string_view text) const {
    // Loads into a local copy, so an asset added by one input is not there for the next.
    runtime::AssetDatabase assets = m_Assets;
    const runtime::ReadResult loaded = assets.Load(text, FILE_NAME, m_Types);
    const runtime::ParsedJson parsed = runtime::ParseJson(text, FILE_NAME);
    // Goes one way only: a well-formed text may still fail to load, but a text that does not parse
    // must not load.
    FuzzCheck(parsed.result.ok || !loaded.ok, "a malformed text loaded");
    FuzzCheck(loaded.ok || !loaded.message.empty(), "a failed load gave no message");
    std::set<std::string> created;
    if (!parsed.result.ok || !parsed.value.is_object()) return created;
    auto type = parsed.value.find(runtime::TYPE_MEMBER);
    if (type == parsed.value.end() || !type->is_string()) return created;
    const std::string typeName = type->get<std::string>();
    const runtime::SerializationContext context{&m_Types, &assets, &m_Resources};
    // Held keeps its pointer under the member "value", so the document is wrapped in one to be
    // read as a value.
    const runtime::Json wrapped = {{"value", parsed.value}};

    bool isAsset = false;
    RegisteredBases::ForEach([&]<class Base>() {
        // Null means that the type is not registered under this base, so the document is tried
        // only where it can be created.
        if (m_Types.Create<Base>(typeName) == nullptr) return;
        Held<Base> held;
        const runtime::ReadResult read =
            runtime::ReadJson(wrapped, held, runtime::JsonReadOptions{context, FILE_NAME, {}});
        if constexpr (std::is_same_v<Base, runtime::Asset>) {
            isAsset = true;
            if (loaded.ok) {
                FuzzCheck(read.ok, "a loaded asset does not read as a value: " + read.message);
                // Written through a pointer the object carries its "type"; written directly, as on
                // the other side, it does not. The member is removed so that only the fields are
                // compared.
                runtime::Json fields = Written(held, context)["value"];
                fields.erase(runtime::TYPE_MEMBER);
                FuzzCheck(fields == Written(*assets.Find(held.value->Name()), context),
                          "the loaded asset differs from the same document read as a value");
            }
        }
        // The names come from the written document, not from the input, so a class counts only if
        // its object was really read and survived the round trip.
        if (read.ok && held.value != nullptr) CollectTypes(RoundTrip(held, context), created);
    });
    FuzzCheck(isAsset || !loaded.ok, "a document of a class that is no asset loaded as one");
    return created;
}

std::vector<std::pair<std::string, std::string>> AssetDocuments::DefaultDocuments() const {
    std::vector<std::pair<std::string, std::string>> documents;
    const runtime::SerializationContext context{&m_Types, nullptr, &m_Resources};
    RegisteredBases::ForEach([&]<class Base>() {
        for (std::string_view name : m_Types.Names<Base>()) {
            Held<Base> held;
            held.value = m_Types.Create<Base>(name);
            // The suffix keeps the seed's name apart from the asset that the constructor added
            // under the plain class name.
            if constexpr (std::is_same_v<Base, runtime::Asset>)
                held.value->SetName(std::string(name) + " Seed");
            // Takes the object out of the "value" wrapper again, so that the seed is a document of
            // its own with its type at the top.
            documents.emplace_back(std::string(name),
                                   runtime::JsonText(Written(held, context)["value"]));
        }
    });
    return documents;
}

std::set<std::string> AssetDocuments::RegisteredNames() const {
    std::set<std::string> names;
    // Counts registrations, while the set merges equal names. A base left out of RegisteredBases
    // makes this count fall short of the registry's size, which the check below catches.
    std::size_t listed = 0;
    RegisteredBases::ForEach([&]<class Base>() {
        for (std::string_view name : m_Types.Names<Base>()) {
            names.emplace(name);
            ++listed;
        }
    });
    FuzzCheck(listed == m_Types.Size(),
              "a base with registered classes is missing from RegisteredBases");
    return names;
}

}  // namespace riposte::fuzz
