#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/json_frame.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/read_result.h"
#include "platform/runtime/serialization/serialization_context.h"

namespace riposte::runtime {

// Something a read noted without failing: where, and what.
struct JsonReadFinding {
    std::vector<JsonPathStep> path;
    std::string problem;
};

// An asset reference a read resolved: where it was written and the asset it names.
struct JsonReadReference {
    std::vector<JsonPathStep> path;
    std::shared_ptr<Asset> asset;
};

// What a read notes beyond its result, for content checks. With `strict`, the reader notes as
// findings the members no field reads (suggesting the nearest field name), enumeration numbers
// that name no member, and numbers outside the FieldRange their field gives.
struct JsonReadReport {
    bool strict = false;
    std::vector<JsonReadFinding> findings;
    std::vector<JsonReadReference> references;
};

// How a document is read: the context, and where it came from for messages.
struct JsonReadOptions {
    SerializationContext context;
    std::string_view fileName;                   // names the file in messages; may be empty
    std::string_view text;                       // the text parsed, for line numbers; may be empty
    const SharedAssets* sharedAssets = nullptr;  // set by DeepCopy: references are indices into it
    JsonReadReport* report = nullptr;            // filled when set; must outlive the reader
};

// Reads a document into an object through its Fields. A missing member keeps the field's
// current value, an unknown member is ignored (a strict read notes it, JsonReadReport), a value
// of the wrong kind is an error. Enumerations with names (HasEnumNames) accept the member name or
// the number; named resources are looked up in the context's resources. Lists are
// replaced whole and polymorphic values by new instances. Reading stops at the first error.
// Use ReadJson, which leaves the object unchanged on error, rather than a reader directly.
class JsonReader final : public FieldVisitor {
public:
    // The document and options must outlive the reader.
    JsonReader(const Json& document, const JsonReadOptions& options);

    bool IsReading() const override { return true; }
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

    // True once an error has been found; the reader then ignores every further field.
    bool Failed() const { return m_Failed; }
    // Success, or the first error with its file, member path and line.
    ReadResult Result() const;
    // The member path of the first error and what is wrong; empty before one.
    const std::vector<JsonPathStep>& ErrorPath() const { return m_ErrorPath; }
    const std::string& Problem() const { return m_Problem; }

private:
    using Frame = JsonFrame<const Json*>;

    // The value of member `name` in the current object (or the current element or document);
    // null when there is none or reading has failed.
    const Json* Find(std::string_view name);
    // Enters `value`, found as `name`; false (and an error) when that nests too deep.
    bool Enter(std::string_view name, const Json& value, JsonFrameKind kind);
    void Fail(std::string_view name, std::string problem);
    // Notes a strict finding about member `name` of the current object.
    void Note(std::string_view name, std::string problem);
    // Leaves the innermost value; in a strict read, notes the members of an object no field read.
    void Leave();
    bool IsStrict() const { return m_Options.report != nullptr && m_Options.report->strict; }

    const JsonReadOptions& m_Options;
    std::vector<Frame> m_Frames;
    std::vector<std::vector<std::string_view>> m_ReadMembers;  // per frame, in a strict read
    bool m_Failed = false;
    std::vector<JsonPathStep> m_ErrorPath;
    std::string m_Problem;
};

// Reads `document` into `target`. On any error `target` is left exactly as it was: the document
// is first read into a default `T`, and into `target` only when that succeeds.
template <class T>
ReadResult ReadJson(const Json& document, T& target, const JsonReadOptions& options = {}) {
    {
        T trial{};
        JsonReader reader(document, options);
        reader.Visit({}, trial);
        if (reader.Failed()) return reader.Result();
    }
    JsonReader reader(document, options);
    reader.Visit({}, target);
    return reader.Result();
}

// Parses `text` and reads it into `target`; `fileName` names the text in messages.
template <class T>
ReadResult ReadJsonText(std::string_view text, T& target, std::string_view fileName,
                        const SerializationContext& context = {}) {
    ParsedJson parsed = ParseJson(text, fileName);
    if (!parsed.result.ok) return parsed.result;
    return ReadJson(parsed.value, target, JsonReadOptions{context, fileName, text});
}

}  // namespace riposte::runtime
