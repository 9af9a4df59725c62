/*
 * Builds a JSON Schema by visiting the fields of a scratch object, turning each field's kind,
 * limits and current value into a schema. Put stores a finished schema in the innermost frame, and
 * EndFrame hands a completed frame to its parent or to m_Defs. Polymorphic classes are described
 * once each in m_Defs and linked by "$ref". Finish joins the root schema and the definitions, so
 * it must run after the visit. Visiting can change the object's lists and polymorphic values, so
 * it should be a throwaway instance.
 */
#include "platform/runtime/serialization/json_schema_writer.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/serialization_context.h"

namespace riposte::runtime {

namespace {

// Members not listed under "properties" are rejected, which exposes misspelt names that an
// ordinary read would ignore.
Json ObjectSchema() {
    return {{"type", "object"}, {"properties", Json::object()}, {"additionalProperties", false}};
}

// A name or null: how references and resources are written.
Json NameSchema(std::string_view description, std::string_view current) {
    Json schema = {{"type", Json::array({"string", "null"})}, {"description", description}};
    // An empty name means nothing is referenced, which files write as null.
    schema["default"] = current.empty() ? Json(nullptr) : Json(current);
    return schema;
}

// The names first (what an author types), then the numbers readers accept too.
Json EnumValues(std::span<const EnumName> names, bool withNumbers) {
    Json values = Json::array();
    for (const EnumName& entry : names)
        values.push_back(entry.name);
    if (withNumbers) {
        for (const EnumName& entry : names)
            values.push_back(entry.value);
    }
    return values;
}

// The name `value` has in `names`, or the number itself when it has none.
Json EnumDefault(std::int64_t value, std::span<const EnumName> names) {
    // If two names share a value, the first in the table is used.
    for (const EnumName& entry : names) {
        if (entry.value == value) return entry.name;
    }
    return value;
}

// What a JsonWriter writes for the value of a slot: the default a schema gives.
template <class Write>
Json WrittenDefault(const TypeRegistry& types, Write&& write) {
    // The context has only the type registry, as no other service is at hand here. If writing
    // fails the default is null rather than a half-written value.
    Json value;
    const SerializationContext context{&types, nullptr, nullptr};
    JsonWriter writer(value, context, nullptr);
    write(writer);
    return writer.Failed() ? Json() : value;
}

}  // namespace

// The bottom frame receives the root schema and stays on the stack until Finish reads it.
JsonSchemaWriter::JsonSchemaWriter(const TypeRegistry& types) : m_Types(types) {
    m_Frames.push_back({Json(), FrameKind::Document, {}, Destination::Parent});
}

// Where a schema goes depends on the innermost frame: the document takes it whole, an object files
// it under the member name, and a list uses it for its items. Only objects use `name`.
void JsonSchemaWriter::Put(std::string_view name, Json schema) {
    Frame& frame = m_Frames.back();
    switch (frame.kind) {
        case FrameKind::Document:
            frame.schema = std::move(schema);
            return;
        case FrameKind::Object:
            frame.schema["properties"][name] = std::move(schema);
            return;
        case FrameKind::Array:
            frame.schema["items"] = std::move(schema);
            return;
    }
}

// Finds the schema that Put stored under the same name, following the same choice of place. The
// reference points into the innermost frame, so it must not be kept while frames are pushed or
// popped.
Json& JsonSchemaWriter::Last(std::string_view name) {
    Frame& frame = m_Frames.back();
    switch (frame.kind) {
        case FrameKind::Object:
            return frame.schema["properties"][name];
        case FrameKind::Array:
            return frame.schema["items"];
        case FrameKind::Document:
            break;
    }
    return frame.schema;
}

void JsonSchemaWriter::BeginFrame(std::string_view name, Json schema, FrameKind kind,
                                  Destination destination) {
    m_Frames.push_back({std::move(schema), kind, std::string(name), destination});
}

// Fixes "type" to this one name and makes it the only required member, since a reader keeps the
// current value of other missing members. It is added first so that it is also listed first.
void JsonSchemaWriter::BeginClass(std::string_view name, std::string_view typeName,
                                  Destination destination) {
    Json schema = ObjectSchema();
    schema["properties"][TYPE_MEMBER] = {{"const", typeName}};
    schema["required"] = Json::array({TYPE_MEMBER});
    BeginFrame(name, std::move(schema), FrameKind::Object, destination);
}

void JsonSchemaWriter::EndFrame() {
    // The frame is taken off the stack before Put runs, because Put writes into the innermost
    // frame, which must now be the parent. A definition goes to m_Defs instead and leaves the
    // parent untouched.
    Frame done = std::move(m_Frames.back());
    m_Frames.pop_back();
    if (done.destination == Destination::Definition) {
        m_Defs[done.name] = std::move(done.schema);
    } else {
        Put(done.name, std::move(done.schema));
    }
}

void JsonSchemaWriter::Field(std::string_view name, bool& value) {
    Put(name, {{"type", "boolean"}, {"default", value}});
}

void JsonSchemaWriter::Field(std::string_view name, std::int64_t& value, std::int64_t minimum,
                             std::int64_t maximum) {
    Put(name,
        {{"type", "integer"}, {"minimum", minimum}, {"maximum", maximum}, {"default", value}});
}

// The default comes from JsonWriter, so it matches what a file would hold. Converting the float
// directly would show its rounding: 0.1f becomes 0.10000000149011612.
void JsonSchemaWriter::Field(std::string_view name, float& value) {
    Put(name, {{"type", "number"}, {"default", WrittenDefault(m_Types, [&](JsonWriter& writer) {
                                        writer.Field({}, value);
                                    })}});
}

void JsonSchemaWriter::Field(std::string_view name, double& value) {
    Put(name, {{"type", "number"}, {"default", value}});
}

void JsonSchemaWriter::Field(std::string_view name, std::string& value) {
    Put(name, {{"type", "string"}, {"default", value}});
}

void JsonSchemaWriter::Field(std::string_view name, std::int64_t& value,
                             std::span<const EnumName> names) {
    Put(name, {{"enum", EnumValues(names, false)}, {"default", EnumDefault(value, names)}});
}

// The limits are left out because the list of values already bounds the field. The schema is
// narrower than an ordinary read, which also takes unnamed numbers within the limits.
void JsonSchemaWriter::Field(std::string_view name, std::int64_t& value, std::int64_t, std::int64_t,
                             std::span<const EnumName> names) {
    Put(name, {{"enum", EnumValues(names, true)}, {"default", EnumDefault(value, names)}});
}

// Adds limits to a schema already stored, so the field itself must be visited first.
void JsonSchemaWriter::CheckRange(std::string_view name, double, FieldRange range) {
    Json& schema = Last(name);
    // Enumerations have no "type", so the null fallback sends them to the other branch along with
    // floating-point numbers.
    if (schema.value("type", Json()) == "integer") {
        // Narrows the integer type's own limits; a range beyond them leaves them as they are.
        const auto lowest = schema["minimum"].get<std::int64_t>();
        const auto highest = schema["maximum"].get<std::int64_t>();
        // Rounding goes inwards to whole numbers that satisfy the range: for limits 0 and 255, a
        // range of 0.5 to 1000 gives 1 and 255. An infinite bound at its open end fails its
        // comparison, so it is never cast.
        if (range.minimum > static_cast<double>(lowest)) {
            schema["minimum"] = static_cast<std::int64_t>(std::ceil(range.minimum));
        }
        if (range.maximum < static_cast<double>(highest)) {
            schema["maximum"] = static_cast<std::int64_t>(std::floor(range.maximum));
        }
    } else {
        schema["minimum"] = range.minimum;
        schema["maximum"] = range.maximum;
    }
}

// False means no frame was opened, so the caller must skip the fields and EndObject.
bool JsonSchemaWriter::BeginObject(std::string_view name) {
    if (TooDeep()) {
        Put(name, Json::object());  // anything: deeper levels are left to the reader
        return false;
    }
    BeginFrame(name, ObjectSchema(), FrameKind::Object, Destination::Parent);
    return true;
}

void JsonSchemaWriter::EndObject() { EndFrame(); }

void JsonSchemaWriter::Array(std::string_view name, ArraySlot& slot) {
    Json schema = {{"type", "array"}};
    // Must come before Reset below, which replaces the contents the default is taken from.
    schema["default"] =
        WrittenDefault(m_Types, [&](JsonWriter& writer) { writer.Array({}, slot); });
    // At the depth limit the list has no "items", so its elements are left unchecked.
    if (TooDeep()) return Put(name, std::move(schema));
    BeginFrame(name, std::move(schema), FrameKind::Array, Destination::Parent);
    // One element is enough, since a single "items" schema describes them all. It is visited
    // inside the list's frame, so its Put lands there.
    slot.Reset(1);
    slot.VisitElement(*this, 0);
    EndFrame();
}

void JsonSchemaWriter::Polymorphic(std::string_view name, PolymorphicSlot& slot) {
    Json schema = {{"type", Json::array({"object", "null"})}};
    // Taken before Define runs, because Define creates other instances in the same slot.
    schema["default"] =
        WrittenDefault(m_Types, [&](JsonWriter& writer) { writer.Polymorphic({}, slot); });
    const std::vector<std::string_view> typeNames = slot.TypeNames(m_Types);
    schema["properties"][TYPE_MEMBER] = {{"enum", typeNames}};
    schema["required"] = Json::array({TYPE_MEMBER});
    // Each class's schema applies when "type" names it, so a wrong member is reported against
    // the class the author chose rather than against every class at once.
    Json cases = Json::array();
    for (const std::string_view typeName : typeNames) {
        // "type" and "required" keep the condition false for null or for an object without a type
        // name. Otherwise "properties" alone would hold for them and every class would apply at
        // once.
        cases.push_back({{"if",
                          {{"type", "object"},
                           {"properties", {{TYPE_MEMBER, {{"const", typeName}}}}},
                           {"required", Json::array({TYPE_MEMBER})}}},
                         {"then", {{"$ref", "#/$defs/" + std::string(typeName)}}}});
    }
    // JSON Schema does not allow an empty "allOf", so it is left out when no class fits the slot.
    if (!cases.empty()) schema["allOf"] = std::move(cases);
    Put(name, std::move(schema));
    for (const std::string_view typeName : typeNames)
        Define(typeName, slot);
}

void JsonSchemaWriter::Define(std::string_view typeName, PolymorphicSlot& slot) {
    // The class is marked before its fields are visited, so a class that contains itself, such as
    // a node with child nodes, returns here instead of recursing without end. m_Defs cannot serve
    // as the mark, as its entry appears only when the frame ends.
    if (m_Defined.contains(typeName)) return;
    m_Defined.emplace(typeName);
    // The "$ref" already points at this name, so an entry is needed even when the class cannot be
    // visited. It then accepts any object.
    if (TooDeep() || !slot.Create(m_Types, typeName)) {
        m_Defs[typeName] = {{"type", "object"}};
        return;
    }
    BeginClass(typeName, typeName, Destination::Definition);
    // Visits the instance just created, so the defaults are those of a new object of this class.
    slot.VisitFields(*this);
    EndFrame();
}

void JsonSchemaWriter::Reference(std::string_view name, AssetSlot& slot) {
    const std::shared_ptr<Asset> asset = slot.Get();
    Put(name, NameSchema("the name of an asset", asset == nullptr ? "" : asset->Name()));
}

void JsonSchemaWriter::Resource(std::string_view name, ResourceSlot& slot) {
    Put(name, NameSchema("the name of a resource", slot.Name()));
}

Json JsonSchemaWriter::Finish(std::string_view title) {
    // Members keep their insertion order, so the dialect and title are set before the root schema
    // is copied in after them.
    Json schema = {{"$schema", JSON_SCHEMA_DIALECT}, {"title", title}};
    for (auto& [key, value] : m_Frames.front().schema.items())
        schema[key] = value;
    // Placed at the top level because the references are written as "#/$defs/" and the class name.
    if (!m_Defs.empty()) schema["$defs"] = m_Defs;
    return schema;
}

// Gives a null document when the registry creates no asset for the name, so callers must check for
// that.
Json AssetSchemaOf(std::string_view typeName, const TypeRegistry& types) {
    std::unique_ptr<Asset> scratch = types.Create<Asset>(typeName);
    if (scratch == nullptr) return Json();
    JsonSchemaWriter writer(types);
    writer.ClassDocument(typeName, [&](FieldVisitor& visitor) { scratch->Fields(visitor); });
    return writer.Finish(typeName);
}

}  // namespace riposte::runtime
