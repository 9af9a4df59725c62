#include "platform/runtime/serialization/json_reader.h"

#include <cmath>

#include "platform/runtime/assets/asset_database.h"

namespace riposte::runtime {

namespace {

// Doubles below this in magnitude round to a finite float (it lies halfway between the
// largest float and 2^128), so the largest float survives being written and read back.
constexpr double FLOAT_LIMIT = 0x1.ffffffp+127;

std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted += text;
    quoted += '\'';
    return quoted;
}

}  // namespace

JsonReader::JsonReader(const Json& document, const JsonReadOptions& options)
    : m_Options(options), m_Frames{{&document, JsonFrameKind::Document, {}, 0}} {}

const Json* JsonReader::Find(std::string_view name) const {
    if (m_Failed) return nullptr;
    const Frame& frame = m_Frames.back();
    if (frame.kind == JsonFrameKind::Document) return frame.value;
    if (frame.kind == JsonFrameKind::Array) return &(*frame.value)[frame.index];
    auto member = frame.value->find(name);
    return member == frame.value->end() ? nullptr : &*member;
}

bool JsonReader::Enter(std::string_view name, const Json& value, JsonFrameKind kind) {
    if (m_Frames.size() > MAX_DEPTH) {
        Fail(name, TooDeepProblem());
        return false;
    }
    m_Frames.push_back({&value, kind, name, 0});
    return true;
}

void JsonReader::Fail(std::string_view name, std::string problem) {
    m_Failed = true;
    m_ErrorPath = PathOf<const Json*>(std::span(m_Frames).subspan(1), name);
    m_Problem = std::move(problem);
}

ReadResult JsonReader::Result() const {
    if (!m_Failed) return {};
    return ReadError(m_Options.fileName, m_ErrorPath, m_Problem, m_Options.text);
}

void JsonReader::Field(std::string_view name, bool& value) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (!json->is_boolean()) return Fail(name, "expected a boolean");
    value = json->get<bool>();
}

void JsonReader::Field(std::string_view name, std::int64_t& value, std::int64_t minimum,
                       std::int64_t maximum) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (!json->is_number_integer()) return Fail(name, "expected an integer");
    bool inRange =
        json->is_number_unsigned()
            ? json->get<std::uint64_t>() <= static_cast<std::uint64_t>(maximum)
            : json->get<std::int64_t>() >= minimum && json->get<std::int64_t>() <= maximum;
    if (!inRange) {
        return Fail(name, "expected an integer from " + std::to_string(minimum) + " to " +
                              std::to_string(maximum));
    }
    value = json->get<std::int64_t>();
}

void JsonReader::Field(std::string_view name, float& value) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (!json->is_number()) return Fail(name, "expected a number");
    double number = json->get<double>();
    if (std::fabs(number) >= FLOAT_LIMIT)
        return Fail(name, "number out of range for a 32-bit float");
    value = static_cast<float>(number);
}

void JsonReader::Field(std::string_view name, double& value) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (!json->is_number()) return Fail(name, "expected a number");
    value = json->get<double>();
}

void JsonReader::Field(std::string_view name, std::string& value) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (!json->is_string()) return Fail(name, "expected a string");
    value = json->get_ref<const std::string&>();
}

void JsonReader::Field(std::string_view name, std::int64_t& value,
                       std::span<const EnumName> names) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (json->is_string()) {
        for (const EnumName& entry : names) {
            if (entry.name == json->get_ref<const std::string&>()) {
                value = entry.value;
                return;
            }
        }
    }
    std::string expected = "expected one of ";
    for (const EnumName& entry : names) {
        if (&entry != names.data()) expected += ", ";
        expected += entry.name;
    }
    Fail(name, std::move(expected));
}

bool JsonReader::BeginObject(std::string_view name) {
    const Json* json = Find(name);
    if (json == nullptr) return false;
    if (!json->is_object()) {
        Fail(name, "expected an object");
        return false;
    }
    return Enter(name, *json, JsonFrameKind::Object);
}

void JsonReader::EndObject() { m_Frames.pop_back(); }

void JsonReader::Array(std::string_view name, ArraySlot& slot) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (!json->is_array()) return Fail(name, "expected an array");
    if (!Enter(name, *json, JsonFrameKind::Array)) return;
    slot.Reset(json->size());
    std::size_t frame = m_Frames.size() - 1;
    for (std::size_t index = 0; index < json->size() && !m_Failed; ++index) {
        m_Frames[frame].index = index;
        slot.VisitElement(*this, index);
    }
    m_Frames.pop_back();
}

void JsonReader::Polymorphic(std::string_view name, PolymorphicSlot& slot) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (json->is_null()) return slot.Reset();
    if (!json->is_object()) return Fail(name, "expected an object or null");
    if (!Enter(name, *json, JsonFrameKind::Object)) return;
    const Json* type = Find(TYPE_MEMBER);
    const TypeRegistry* types = m_Options.context.types;
    if (type == nullptr || !type->is_string()) {
        Fail(TYPE_MEMBER, "expected a type name");
    } else if (types == nullptr || !slot.Create(*types, type->get_ref<const std::string&>())) {
        Fail(TYPE_MEMBER, "unknown type " + Quoted(type->get_ref<const std::string&>()));
    } else {
        slot.VisitFields(*this);
    }
    m_Frames.pop_back();
}

void JsonReader::Reference(std::string_view name, AssetSlot& slot) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (json->is_null()) {
        (void)slot.Set(nullptr);  // none fits every slot
        return;
    }
    if (const SharedAssets* shared = m_Options.sharedAssets; shared != nullptr) {
        if (!json->is_number_unsigned() || json->get<std::size_t>() >= shared->size() ||
            !slot.Set((*shared)[json->get<std::size_t>()])) {
            Fail(name, "expected an index of a shared asset");
        }
        return;
    }
    if (!json->is_string()) return Fail(name, "expected an asset name or null");
    const std::string& assetName = json->get_ref<const std::string&>();
    const AssetDatabase* assets = m_Options.context.assets;
    std::shared_ptr<Asset> asset = assets == nullptr ? nullptr : assets->Find(assetName);
    if (asset == nullptr) return Fail(name, "no asset named " + Quoted(assetName));
    if (!slot.Set(std::move(asset))) {
        Fail(name, "asset " + Quoted(assetName) + " is not of the referenced type");
    }
}

}  // namespace riposte::runtime
