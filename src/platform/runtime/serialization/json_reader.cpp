/*
 * Reads a parsed JSON document into an object whose fields drive the work: each call names a
 * member, Find looks it up in the innermost frame, and the call checks kind and range before
 * storing. Enter and Leave push and pop frames around objects and lists, and in a strict read they
 * keep m_ReadMembers in step with m_Frames. The first Fail sets m_Failed, after which Find returns
 * null and further fields leave their values alone. Strict findings go to the report through Note
 * and do not stop the read.
 */
#include "platform/runtime/serialization/json_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/serialization/nearest_name.h"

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

// A number as messages show it: up to 6 significant digits.
std::string NumberText(double number) {
    // 32 characters are ample: the longest "%g" results look like "-1.23457e+308", 13 characters
    // and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

std::string NameList(std::span<const EnumName> names) {
    std::string list;
    for (const EnumName& entry : names) {
        if (!list.empty()) list += ", ";
        list += entry.name;
    }
    return list;
}

// The member of `names` that `json` names; null when it is no string or names none.
const EnumName* MemberNamed(const Json& json, std::span<const EnumName> names) {
    if (!json.is_string()) return nullptr;
    for (const EnumName& entry : names) {
        if (entry.name == json.get_ref<const std::string&>()) return &entry;
    }
    return nullptr;
}

// Why `number` names no member of `names`: "12 is out of range 0–7 (A, B, ...)" for a table of
// consecutive values, "12 names no member (...)" otherwise.
std::string EnumNumberProblem(std::int64_t number, std::span<const EnumName> names) {
    // For an empty table both iterators are the end, so they may be dereferenced only after the
    // emptiness check below.
    auto [low, high] =
        std::minmax_element(names.begin(), names.end(),
                            [](const EnumName& a, const EnumName& b) { return a.value < b.value; });
    // Values 0 to 7 under 8 names give 7 - 0 + 1 = 8, so the range describes them. Values 0, 1 and
    // 3 give 4 against 3 names, so the gap makes the message list the names without a range.
    const bool consecutive =
        !names.empty() && high->value - low->value + 1 == static_cast<std::int64_t>(names.size());
    std::string problem = "enum value " + std::to_string(number);
    if (consecutive) {
        problem += " is out of range " + std::to_string(low->value) + "\u2013" +
                   std::to_string(high->value);
    } else {
        problem += " names no member";
    }
    return problem + " (" + NameList(names) + ")";
}

}  // namespace

// The document frame stays at the bottom of the stack, so m_Frames.back() is valid before anything
// is entered. A strict read gives it a list of read members too, which keeps both stacks the same
// height.
JsonReader::JsonReader(const Json& document, const JsonReadOptions& options)
    : m_Options(options), m_Frames{{&document, JsonFrameKind::Document, {}, 0}} {
    if (IsStrict()) m_ReadMembers.emplace_back();
}

// The result points into the document, so nothing is copied. Null covers both a missing member and
// an earlier failure, and callers treat the two alike by leaving their field untouched. A member
// written as null is not missing: it comes back as a pointer to a JSON null.
const Json* JsonReader::Find(std::string_view name) {
    if (m_Failed) return nullptr;
    const Frame& frame = m_Frames.back();
    if (frame.kind == JsonFrameKind::Document) return frame.value;
    if (frame.kind == JsonFrameKind::Array) return &(*frame.value)[frame.index];
    // Recorded before the lookup, so a field missing from the document is still known. That is
    // what lets Leave suggest "speed" for a misspelt "sped". The list holds views, so the name
    // must stay alive until Leave.
    if (IsStrict()) m_ReadMembers.back().push_back(name);
    auto member = frame.value->find(name);
    return member == frame.value->end() ? nullptr : &*member;
}

bool JsonReader::Enter(std::string_view name, const Json& value, JsonFrameKind kind) {
    // The document frame counts in the size, so MAX_DEPTH values can be open at once and the next
    // one fails. On false no frame was pushed, so the caller must not call Leave.
    if (m_Frames.size() > MAX_DEPTH) {
        Fail(name, TooDeepProblem());
        return false;
    }
    m_Frames.push_back({&value, kind, name, 0});
    if (IsStrict()) m_ReadMembers.emplace_back();
    return true;
}

// Every successful Enter needs one Leave, also after an error, or later names would be looked up
// in the wrong value.
void JsonReader::Leave() {
    if (IsStrict()) {
        const Frame& frame = m_Frames.back();
        const std::vector<std::string_view>& read = m_ReadMembers.back();
        // After a failure the remaining fields were never looked up, so their members would
        // wrongly be noted as unknown.
        if (frame.kind == JsonFrameKind::Object && !m_Failed) {
            for (auto item = frame.value->begin(); item != frame.value->end(); ++item) {
                const std::string& member = item.key();
                // The type member is accepted in every object, even where no field asks for it.
                if (member == TYPE_MEMBER ||
                    std::find(read.begin(), read.end(), member) != read.end()) {
                    continue;
                }
                std::string problem = "unknown member " + Quoted(member);
                if (std::string_view nearest = NearestName(member, read); !nearest.empty())
                    problem += " (did you mean " + Quoted(nearest) + "?)";
                // Noted while the object's frame is still on the stack, since the path is built
                // from the frames.
                Note(member, std::move(problem));
            }
        }
        m_ReadMembers.pop_back();
    }
    m_Frames.pop_back();
}

// Only for strict reads, as it uses the report without checking that there is one. The document
// frame adds nothing to a path and is skipped: a list "items" at index 2 and the name "hp" give
// the steps items, 2, hp. An empty name places the finding on the current element.
void JsonReader::Note(std::string_view name, std::string problem) {
    m_Options.report->findings.push_back(
        {PathOf<const Json*>(std::span(m_Frames).subspan(1), name), std::move(problem)});
}

// The path is built at once because the frames it comes from are popped as the calls unwind. Later
// fields stop at Find, so they do not replace this first error.
void JsonReader::Fail(std::string_view name, std::string problem) {
    m_Failed = true;
    m_ErrorPath = PathOf<const Json*>(std::span(m_Frames).subspan(1), name);
    m_Problem = std::move(problem);
}

ReadResult JsonReader::Result() const {
    if (!m_Failed) return {};
    return ReadError(m_Options.fileName, m_ErrorPath, m_Problem, m_Options.text);
}

// The pattern the other fields follow: null from Find keeps the current value, a wrong kind fails,
// and only a checked value is stored. JSON null is a wrong kind here, as are 0 and 1.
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
    // A number written with a fraction, such as 3.0, is held as floating point and is refused.
    if (!json->is_number_integer()) return Fail(name, "expected an integer");
    // The parser holds non-negative integers as unsigned, and these can exceed the signed range.
    // 18446744073709551615 converted to std::int64_t would become -1 and could pass a signed
    // comparison, so the unsigned form is compared with the maximum first.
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
    // Tested before the cast, because converting a double beyond the float range is undefined.
    // 1e39 fails, while 3.4028235e38 lies slightly above the largest float, passes, and rounds
    // back to it.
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

// Accepts names only: a number fails here even if it equals a member's value.
void JsonReader::Field(std::string_view name, std::int64_t& value,
                       std::span<const EnumName> names) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (const EnumName* member = MemberNamed(*json, names); member != nullptr) {
        value = member->value;
        return;
    }
    Fail(name, "expected one of " + NameList(names));
}

void JsonReader::Field(std::string_view name, std::int64_t& value, std::int64_t minimum,
                       std::int64_t maximum, std::span<const EnumName> names) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    // Text must match a name. Everything else goes to the integer overload, which looks the member
    // up again and reports wrong kinds and limits.
    if (json->is_string()) {
        const EnumName* member = MemberNamed(*json, names);
        if (member == nullptr) return Fail(name, "expected a number or one of " + NameList(names));
        value = member->value;
        return;
    }
    Field(name, value, minimum, maximum);
    // After a failure `value` is still the old one and says nothing about the document.
    if (m_Failed || !IsStrict()) return;
    const bool named = std::any_of(names.begin(), names.end(),
                                   [value](const EnumName& entry) { return entry.value == value; });
    // The number has already been stored and the read goes on. With names for 0 to 7, a 12 inside
    // the integer limits is kept and noted.
    if (!named) Note(name, EnumNumberProblem(value, names));
}

// Checks a value after its field was read, and only notes the result: 150 against a maximum of 100
// stays 150.
void JsonReader::CheckRange(std::string_view name, double value, FieldRange range) {
    // Only objects have members to look up by name, so list elements and the document itself are
    // not checked.
    if (!IsStrict() || m_Failed || m_Frames.back().kind != JsonFrameKind::Object) return;
    // A member that is absent left the field at its earlier value, which the document did not
    // choose.
    if (!m_Frames.back().value->contains(name)) return;
    if (value < range.minimum) {
        Note(name, NumberText(value) + " is below the minimum of " + NumberText(range.minimum));
    } else if (value > range.maximum) {
        Note(name, NumberText(value) + " is above the maximum of " + NumberText(range.maximum));
    }
}

// When this returns false no frame was pushed, so EndObject must not follow: it would pop the
// enclosing frame.
bool JsonReader::BeginObject(std::string_view name) {
    const Json* json = Find(name);
    if (json == nullptr) return false;
    if (!json->is_object()) {
        Fail(name, "expected an object");
        return false;
    }
    return Enter(name, *json, JsonFrameKind::Object);
}

void JsonReader::EndObject() { Leave(); }

void JsonReader::Array(std::string_view name, ArraySlot& slot) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (!json->is_array()) return Fail(name, "expected an array");
    if (!Enter(name, *json, JsonFrameKind::Array)) return;
    // Runs only once the value is known to be a list that fits the depth limit, so those errors
    // leave the slot as it was.
    slot.Reset(json->size());
    // Kept as a position, not a reference, because nested values push frames and may move the
    // vector's storage.
    std::size_t frame = m_Frames.size() - 1;
    for (std::size_t index = 0; index < json->size() && !m_Failed; ++index) {
        // Find picks the element by this index and PathOf puts it in messages, so it must be set
        // before the visit.
        m_Frames[frame].index = index;
        slot.VisitElement(*this, index);
    }
    Leave();
}

void JsonReader::Polymorphic(std::string_view name, PolymorphicSlot& slot) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    // JSON null empties the slot, whereas a missing member keeps its current value.
    if (json->is_null()) return slot.Reset();
    if (!json->is_object()) return Fail(name, "expected an object or null");
    if (!Enter(name, *json, JsonFrameKind::Object)) return;
    // The object was entered first, so this looks inside it and errors carry its path.
    const Json* type = Find(TYPE_MEMBER);
    const TypeRegistry* types = m_Options.context.types;
    if (type == nullptr || !type->is_string()) {
        // Without a type registry every name counts as unknown. VisitFields runs only after Create
        // has succeeded, since the instance decides which fields there are.
        Fail(TYPE_MEMBER, "expected a type name");
    } else if (types == nullptr || !slot.Create(*types, type->get_ref<const std::string&>())) {
        Fail(TYPE_MEMBER, "unknown type " + Quoted(type->get_ref<const std::string&>()));
    } else {
        slot.VisitFields(*this);
    }
    Leave();
}

void JsonReader::Reference(std::string_view name, AssetSlot& slot) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (json->is_null()) {
        static_cast<void>(slot.Set(nullptr));  // an empty reference fits every slot
        return;
    }
    // With shared assets, references are positions in that list: 3 assets accept 0 to 2. The bound
    // is tested before indexing, and this branch neither looks up names nor records references.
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
    // Without a database the asset stays null and is reported like an unknown name.
    std::shared_ptr<Asset> asset = assets == nullptr ? nullptr : assets->Find(assetName);
    if (asset == nullptr) return Fail(name, "no asset named " + Quoted(assetName));
    if (!slot.Set(asset)) {
        return Fail(name, "asset " + Quoted(assetName) + " is not of the referenced type");
    }
    // Recorded for any report, strict or not, and only once the slot has accepted the asset.
    if (m_Options.report != nullptr) {
        m_Options.report->references.push_back(
            {PathOf<const Json*>(std::span(m_Frames).subspan(1), name), std::move(asset)});
    }
}

void JsonReader::Resource(std::string_view name, ResourceSlot& slot) {
    const Json* json = Find(name);
    if (json == nullptr) return;
    if (json->is_null()) return slot.Reset();
    if (!json->is_string()) return Fail(name, "expected a resource name or null");
    const std::string& resourceName = json->get_ref<const std::string&>();
    const ResourceStore* resources = m_Options.context.resources;
    // A missing store and a failed lookup give the same error.
    if (resources == nullptr || !slot.Resolve(*resources, resourceName))
        Fail(name, "no resource named " + Quoted(resourceName) + " of the field's type");
}

}  // namespace riposte::runtime
