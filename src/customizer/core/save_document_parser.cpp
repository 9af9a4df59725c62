#include "customizer/core/save_document_parser.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace riposte::customizer {
namespace {

using runtime::Json;

// Builds the document from the parser's events. Refuses (stops the parse) a member name that
// occurs twice in one object and nesting deeper than MAX_DEPTH, as ParseJson does; the text is
// then parsed again by ParseJson for the message.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : m_Root(root) {}

    bool null() { return Placed(Json()); }
    bool boolean(bool value) { return Placed(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Placed(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Placed(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Placed(Json(value));
    }
    // The parser's token is moved, not copied: it starts afresh for the next one.
    bool string(Json::string_t& value) { return Placed(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Placed(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // The object's own lookup finds a name it already holds.
    bool key(Json::string_t& name) {
        auto [member, added] =
            m_Open.back()->get_ref<Json::object_t&>().emplace(std::move(name), Json());
        m_Member = &member->second;
        return added;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    bool Placed(Json&& value) {
        Place(std::move(value));
        return true;
    }

    // Puts `value` where the text is: the document, the next element of the open array or the
    // member just named. Returns where it went.
    Json& Place(Json&& value) {
        if (m_Open.empty()) {
            m_Root = std::move(value);
            return m_Root;
        }
        Json& container = *m_Open.back();
        if (container.is_array()) {
            Json::array_t& elements = container.get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return elements.back();
        }
        *m_Member = std::move(value);
        return *m_Member;
    }

    bool Open(Json::value_t kind) {
        if (m_Open.size() >= runtime::MAX_DEPTH) return false;
        m_Open.push_back(&Place(Json(kind)));
        return true;
    }

    bool Close() {
        m_Open.pop_back();
        return true;
    }

    Json& m_Root;
    std::vector<Json*> m_Open;  // the objects and arrays open, innermost last
    Json* m_Member = nullptr;   // the member of the innermost object named last
};

}  // namespace

runtime::ParsedJson ParseSaveDocument(std::string_view text, std::string_view fileName) {
    runtime::ParsedJson parsed;
    DocumentBuilder builder(parsed.value);
    if (Json::sax_parse(text.data(), text.data() + text.size(), &builder)) return parsed;
    return runtime::ParseJson(text, fileName);
}

}  // namespace riposte::customizer
