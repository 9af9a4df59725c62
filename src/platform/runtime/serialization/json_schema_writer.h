#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::runtime {

// The dialect every schema written here declares.
inline constexpr std::string_view JSON_SCHEMA_DIALECT =
    "https://json-schema.org/draft/2020-12/schema";

// Writes the JSON Schema (draft 2020-12) of the documents that a type's Fields read, from the
// same field list, so that an author's editor validates and completes what readers accept:
// every member optional (a missing member keeps its default, which the schema gives), no
// member beyond the listed ones, integers within their type, numbers within their FieldRange,
// enumerations by the numbers and names readers accept, owned polymorphic values as null or
// `{"type": <registered name>, ...}` with each registered class defined once under "$defs",
// and asset references and named resources as a name or null.
//
// The writer visits a scratch object of its own: it fills each list with one default element
// and each polymorphic value with an instance of every registered class in turn, to reach
// their fields. Use JsonSchemaOf or AssetSchemaOf.
class JsonSchemaWriter final : public FieldVisitor {
public:
    // `types` names the classes of polymorphic values; it must outlive the writer.
    explicit JsonSchemaWriter(const TypeRegistry& types);

    bool IsReading() const override { return false; }
    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, std::int64_t& value, std::int64_t minimum,
               std::int64_t maximum) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, double& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, std::int64_t& value,
               std::span<const EnumName> names) override;
    void Field(std::string_view name, std::int64_t& value, std::int64_t minimum,
               std::int64_t maximum, std::span<const EnumName> names) override;
    void CheckRange(std::string_view name, double value, FieldRange range) override;
    bool BeginObject(std::string_view name) override;
    void EndObject() override;
    void Array(std::string_view name, ArraySlot& slot) override;
    void Polymorphic(std::string_view name, PolymorphicSlot& slot) override;
    void Reference(std::string_view name, AssetSlot& slot) override;
    void Resource(std::string_view name, ResourceSlot& slot) override;

    // Writes the schema of a document `{"type": typeName, ...fields}` whose fields `visit`
    // lists (an asset document), in place of a visited document.
    template <class VisitFields>
    void ClassDocument(std::string_view typeName, VisitFields&& visit) {
        BeginClass({}, typeName, Destination::Parent);
        visit(*this);
        EndFrame();
    }

    // The whole schema once the document has been visited: the dialect, `title`, the root's
    // schema and the "$defs" of the classes met.
    Json Finish(std::string_view title);

private:
    // Where a finished frame's schema goes: into its parent (the member `name` of an object,
    // a list's element, or the document) or under "$defs" as `name`.
    enum class Destination { Parent, Definition };
    // One schema being written: an object's or class's (members go into "properties"), a
    // list's (its element goes into "items") or, at the bottom, the document's.
    enum class FrameKind { Document, Object, Array };
    struct Frame {
        Json schema;
        FrameKind kind;
        std::string name;
        Destination destination;
    };

    // Sets the schema of member `name` of the current frame (the list's element, or the
    // document itself).
    void Put(std::string_view name, Json schema);
    // The schema put last under `name` in the current frame.
    Json& Last(std::string_view name);
    void BeginFrame(std::string_view name, Json schema, FrameKind kind, Destination destination);
    void BeginClass(std::string_view name, std::string_view typeName, Destination destination);
    // Moves the current frame's schema where it belongs.
    void EndFrame();
    // Defines the class registered as `typeName` under "$defs", once.
    void Define(std::string_view typeName, PolymorphicSlot& slot);
    bool TooDeep() const { return m_Frames.size() > MAX_DEPTH; }

    const TypeRegistry& m_Types;
    std::vector<Frame> m_Frames;
    Json m_Defs = Json::object();
    std::set<std::string, std::less<>> m_Defined;
};

// The JSON Schema of documents read through the Fields of a default T, titled `title`.
template <HasFields T>
Json JsonSchemaOf(std::string_view title, const TypeRegistry& types) {
    T scratch{};
    JsonSchemaWriter writer(types);
    writer.Visit({}, scratch);
    return writer.Finish(title);
}

// The JSON Schema of an asset document of the class registered as `typeName` for Asset
// (`{"type": "Skill", "m_Name": ..., ...}`), titled with the name; null when no class is.
Json AssetSchemaOf(std::string_view typeName, const TypeRegistry& types);

}  // namespace riposte::runtime
