#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/core/result.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/json_frame.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/serialization_context.h"

namespace riposte::runtime {

// Outcome of writing an object: the document, or why it could not be written (`<path>:
// <problem>`, e.g. `m_Items[1].m_Speed: not a finite number`; the value is null then).
using WriteResult = Result<Json>;

// Writes an object's fields, in field order, as a JSON document: every member always (an empty
// list as [], an empty owned value or reference as null), enumerations as their integer value,
// polymorphic values as `{"type": <registered name>, ...fields}`, asset references by asset name,
// named resources (textures, sprites, object templates) by resource name or null.
// Refuses what could not be read back: non-finite numbers, unregistered classes, unnamed assets,
// nesting deeper than MAX_DEPTH. Writing stops at the first error. Use WriteJson.
class JsonWriter final : public FieldVisitor {
public:
    // Writes into `document`. With `sharedAssets` (DeepCopy), references are written as indices
    // into that list, which the writer fills. All three must outlive the writer.
    JsonWriter(Json& document, const SerializationContext& context, SharedAssets* sharedAssets);

    bool IsReading() const override { return false; }
    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, std::int64_t& value, std::int64_t minimum,
               std::int64_t maximum) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, double& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, std::int64_t& value,
               std::span<const EnumName> names) override;
    bool BeginObject(std::string_view name) override;
    void EndObject() override;
    void Array(std::string_view name, ArraySlot& slot) override;
    void Polymorphic(std::string_view name, PolymorphicSlot& slot) override;
    void Reference(std::string_view name, AssetSlot& slot) override;
    void Resource(std::string_view name, ResourceSlot& slot) override;

    // True once an error has been found; the writer then ignores every further field.
    bool Failed() const { return !m_Error.empty(); }
    // The first error, `<path>: <problem>`; empty when none.
    const std::string& Error() const { return m_Error; }

private:
    using Frame = JsonFrame<Json*>;

    // The value to write for member `name` of the current object (or the next element, or the
    // document); null once writing has failed.
    Json* Add(std::string_view name);
    // Enters `value`, written as `name`; false (and an error) when that nests too deep.
    bool Enter(std::string_view name, Json& value, JsonFrameKind kind);
    void Fail(std::string_view name, std::string_view problem);

    const SerializationContext& m_Context;
    SharedAssets* m_SharedAssets;
    std::vector<Frame> m_Frames;
    std::string m_Error;
};

// Writes `source` as a JSON document; JsonText gives the text files hold.
template <class T>
WriteResult WriteJson(const T& source, const SerializationContext& context = {},
                      SharedAssets* sharedAssets = nullptr) {
    WriteResult result;
    JsonWriter writer(result.value, context, sharedAssets);
    // Writers never modify what they visit, and Fields is one non-const list for all visitors.
    writer.Visit({}, const_cast<T&>(source));
    if (writer.Failed()) result = {false, writer.Error(), Json()};
    return result;
}

}  // namespace riposte::runtime
