/*
 * Turns a visited object into a JSON tree by keeping a stack of open containers, each frame
 * pointing at the JSON value it fills. Every field handler first asks Add for the slot to write,
 * then stores a plain value there or, for objects, lists and polymorphic values, pushes a frame so
 * that nested fields land inside it. The first failure records its path in m_Error; from then on
 * Add returns null and the handlers do nothing. Frames are popped in the reverse order they were
 * pushed.
 */
#include "platform/runtime/serialization/json_writer.h"

#include <charconv>
#include <cmath>

namespace riposte::runtime {

namespace {

// The double whose shortest text is the float's shortest text, so that 0.1f is written "0.1"
// rather than "0.10000000149011612"; the exact value when that double would not read back as
// the same float.
double ShortestDouble(float value) {
    char text[32];
    std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    // Parsing as double and narrowing again can round differently from parsing as float, hence the
    // round-trip check.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace

JsonWriter::JsonWriter(Json& document, const SerializationContext& context,
                       SharedAssets* sharedAssets)
    : m_Context(context),
      m_SharedAssets(sharedAssets),
      m_Frames{{&document, JsonFrameKind::Document, {}, 0}} {}

// The returned pointer, which nested frames also keep, points into the parent's storage. It stays
// valid because the parent gains no further member or element until the nested container is
// closed.
Json* JsonWriter::Add(std::string_view name) {
    if (Failed()) return nullptr;
    Frame& frame = m_Frames.back();
    if (frame.kind == JsonFrameKind::Document) return frame.value;
    if (frame.kind == JsonFrameKind::Array) {
        // The new element's index is kept in the frame so that Fail can name it, e.g. `[2]` for
        // the third element.
        frame.index = frame.value->size();
        return &frame.value->emplace_back();
    }
    return &(*frame.value)[name];
}

bool JsonWriter::Enter(std::string_view name, Json& value, JsonFrameKind kind) {
    // The document's own frame counts in size(), so with MAX_DEPTH 64 the 64th container enters at
    // size 64 and the 65th is refused at size 65.
    if (m_Frames.size() > MAX_DEPTH) {
        Fail(name, TooDeepProblem());
        return false;
    }
    m_Frames.push_back({&value, kind, name, 0});
    return true;
}

void JsonWriter::Fail(std::string_view name, std::string_view problem) {
    // Skips the bottom frame, which stands for the document and adds no step to the path.
    m_Error = FormatJsonPath(PathOf<Json*>(std::span(m_Frames).subspan(1), name));
    if (!m_Error.empty()) m_Error += ": ";
    m_Error += problem;
}

void JsonWriter::Field(std::string_view name, bool& value) {
    if (Json* json = Add(name)) *json = value;
}

void JsonWriter::Field(std::string_view name, std::int64_t& value, std::int64_t, std::int64_t) {
    if (Json* json = Add(name)) *json = value;
}

void JsonWriter::Field(std::string_view name, float& value) {
    Json* json = Add(name);
    if (json == nullptr) return;
    if (!std::isfinite(value)) return Fail(name, "not a finite number");
    *json = ShortestDouble(value);
}

void JsonWriter::Field(std::string_view name, double& value) {
    Json* json = Add(name);
    if (json == nullptr) return;
    if (!std::isfinite(value)) return Fail(name, "not a finite number");
    *json = value;
}

void JsonWriter::Field(std::string_view name, std::string& value) {
    if (Json* json = Add(name)) *json = value;
}

void JsonWriter::Field(std::string_view name, std::int64_t& value,
                       std::span<const EnumName> names) {
    Json* json = Add(name);
    if (json == nullptr) return;
    for (const EnumName& entry : names) {
        // Stores the entry's name, not its number; when several entries share a value, the first
        // one listed wins.
        if (entry.value == value) {
            *json = entry.name;
            return;
        }
    }
    Fail(name, "value " + std::to_string(value) + " has no name");
}

bool JsonWriter::BeginObject(std::string_view name) {
    Json* json = Add(name);
    if (json == nullptr) return false;
    *json = Json::object();
    return Enter(name, *json, JsonFrameKind::Object);
}

// Pops unconditionally, so it may only follow a BeginObject that returned true; a false one pushed
// no frame.
void JsonWriter::EndObject() { m_Frames.pop_back(); }

void JsonWriter::Array(std::string_view name, ArraySlot& slot) {
    Json* json = Add(name);
    if (json == nullptr) return;
    *json = Json::array();
    if (!Enter(name, *json, JsonFrameKind::Array)) return;
    for (std::size_t index = 0; index < slot.Size() && !Failed(); ++index)
        slot.VisitElement(*this, index);
    // Popped after a failed element too, which keeps the stack balanced; the error text already
    // holds its path.
    m_Frames.pop_back();
}

void JsonWriter::Polymorphic(std::string_view name, PolymorphicSlot& slot) {
    Json* json = Add(name);
    if (json == nullptr) return;
    if (slot.IsEmpty()) {
        *json = nullptr;
        return;
    }
    const TypeRegistry* types = m_Context.types;
    // Without a registry the name stays empty, so a non-empty value fails just as an unregistered
    // class does.
    std::string_view typeName = types == nullptr ? std::string_view() : slot.TypeName(*types);
    if (typeName.empty()) return Fail(name, "the value's class is not registered");
    *json = Json::object();
    (*json)[TYPE_MEMBER] = typeName;
    if (!Enter(name, *json, JsonFrameKind::Object)) return;
    slot.VisitFields(*this);
    m_Frames.pop_back();
}

void JsonWriter::Reference(std::string_view name, AssetSlot& slot) {
    Json* json = Add(name);
    if (json == nullptr) return;
    std::shared_ptr<Asset> asset = slot.Get();
    if (asset == nullptr) {
        *json = nullptr;
    } else if (m_SharedAssets != nullptr) {
        *json = m_SharedAssets->size();
        // The size was written before this push, so it is the asset's own index: 0 for the first,
        // 1 for the second. An asset referenced twice gets two entries.
        m_SharedAssets->push_back(std::move(asset));
    } else if (asset->Name().empty()) {
        Fail(name, "the referenced asset has no name");
    } else {
        *json = asset->Name();
    }
}

void JsonWriter::Resource(std::string_view name, ResourceSlot& slot) {
    Json* json = Add(name);
    if (json == nullptr) return;
    if (slot.Name().empty()) {
        *json = nullptr;
    } else {
        *json = slot.Name();
    }
}

}  // namespace riposte::runtime
