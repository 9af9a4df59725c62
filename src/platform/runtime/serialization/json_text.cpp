#include "platform/runtime/serialization/json_text.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <vector>

namespace riposte::runtime {

namespace {

// The member names of the objects open at one point of a parse, innermost last: a name seen
// twice in one object is refused, since a reader would keep only one of the two values and a
// later write would drop the other for good.
class OpenObjects {
public:
    void Open() { m_Names.emplace_back(); }
    void Close() { m_Names.pop_back(); }
    // False when the innermost object already has a member of this name.
    bool Add(const std::string& name) { return m_Names.back().insert(name).second; }

private:
    std::vector<std::unordered_set<std::string>> m_Names;
};

std::string DuplicateProblem(std::string_view name) {
    return "duplicate member \"" + std::string(name) + "\"";
}

// How far the parser has read into the text. The parser reports no positions to its event
// handler, so the text is fed through a CountingIterator that keeps this up to date.
struct TextPosition {
    std::size_t line = 1;       // line of the next character
    std::size_t tokenLine = 1;  // line of the last character read that is not whitespace
};

// Iterates over the text for the parser and counts lines as it goes. Whenever the parser
// reports an event, the last non-whitespace character it read ends the token of that event (a
// number is followed by one more character, which is on the same line unless it is a newline).
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, TextPosition& position) : m_At(at), m_Position(&position) {}

    reference operator*() const { return *m_At; }
    CountingIterator& operator++() {
        Count(*m_At);
        ++m_At;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return m_At == other.m_At; }

private:
    void Count(char c) {
        if (c == '\n') {
            ++m_Position->line;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            m_Position->tokenLine = m_Position->line;
        }
    }

    const char* m_At;
    TextPosition* m_Position;
};

// Follows the parser's events to find where the text goes wrong (a syntax error or nesting too
// deep) and, when given a path, the line of the member or element at that path.
class JsonScanner final : public nlohmann::json_sax<Json> {
public:
    JsonScanner(std::string_view text, const TextPosition& position,
                const std::span<const JsonPathStep>* target)
        : m_Text(text), m_Position(position), m_Target(target) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        if (!Value() || !Enter(false)) return false;
        m_Objects.Open();
        return true;
    }
    bool start_array(std::size_t) override { return Value() && Enter(true); }
    bool end_object() override {
        m_Objects.Close();
        return Leave();
    }
    bool end_array() override { return Leave(); }
    bool key(string_t& name) override {
        if (!m_Objects.Add(name)) {
            std::string path = FormatJsonPath({m_Path.data(), m_Path.size() - 1});
            if (!path.empty()) path += ": ";
            m_Problem = path + DuplicateProblem(name) + " (line " +
                        std::to_string(m_Position.tokenLine) + ")";
            return false;
        }
        m_Path.back().key = name;
        NoteIfTarget();
        return true;
    }
    // `consumed` counts the characters the parser has read (the end of the text counting as
    // one); the line and column are those of the last of them, as the parser itself reports.
    bool parse_error(std::size_t consumed, const std::string&,
                     const nlohmann::detail::exception& error) override {
        std::string_view read = m_Text.substr(0, consumed);
        std::size_t lineStart = read.rfind('\n') + 1;  // 0 when there is no newline
        std::size_t line = 1 + static_cast<std::size_t>(std::count(read.begin(), read.end(), '\n'));
        m_Problem = "malformed JSON: " + Reason(error.what()) + " (line " + std::to_string(line) +
                    ", column " + std::to_string(consumed - lineStart) + ")";
        return false;
    }

    // The line of the target path or of its deepest part found; 0 before the document starts.
    std::size_t FoundLine() const { return m_FoundLine; }
    // Why the text was refused; empty when it was not.
    const std::string& Problem() const { return m_Problem; }

private:
    struct Container {
        bool isArray;
        std::size_t elements;
    };

    // The parser's messages start with "[json.exception.parse_error.101] parse error at line 2,
    // column 5: "; the position is reported separately, so only the reason is kept.
    static std::string Reason(std::string_view what) {
        std::size_t tag = what.find("] ");
        if (tag != std::string_view::npos) what.remove_prefix(tag + 2);
        std::size_t reason = what.find(": ");
        if (what.starts_with("parse error") && reason != std::string_view::npos) {
            what.remove_prefix(reason + 2);
        }
        return std::string(what);
    }

    // A value starts: a list element is found at its first character, a member at its name.
    bool Value() {
        if (m_Containers.empty() || m_Containers.back().isArray) {
            if (!m_Containers.empty()) m_Path.back().index = m_Containers.back().elements++;
            NoteIfTarget();
        }
        return true;
    }

    bool Enter(bool isArray) {
        if (m_Containers.size() >= MAX_DEPTH) {
            m_Problem = TooDeepProblem() + " (line " + std::to_string(m_Position.tokenLine) + ")";
            return false;
        }
        m_Containers.push_back({isArray, 0});
        m_Path.push_back({{}, 0, isArray});
        return true;
    }

    bool Leave() {
        m_Containers.pop_back();
        m_Path.pop_back();
        return true;
    }

    // Notes the line when the current path leads along the target at least as far as before.
    void NoteIfTarget() {
        if (m_Target == nullptr || m_Path.size() > m_Target->size() || m_Path.size() < m_FoundDepth)
            return;
        if (!std::equal(m_Path.begin(), m_Path.end(), m_Target->begin())) return;
        m_FoundDepth = m_Path.size();
        m_FoundLine = m_Position.tokenLine;
    }

    std::string_view m_Text;
    const TextPosition& m_Position;
    const std::span<const JsonPathStep>* m_Target;
    std::vector<Container> m_Containers;
    std::vector<JsonPathStep> m_Path;
    OpenObjects m_Objects;
    std::size_t m_FoundDepth = 0;
    std::size_t m_FoundLine = 0;
    std::string m_Problem;
};

// Runs the scanner over the whole text.
void Scan(std::string_view text, JsonScanner& scanner, TextPosition& position) {
    Json::sax_parse(CountingIterator(text.data(), position),
                    CountingIterator(text.data() + text.size(), position), &scanner);
}

std::string WithFile(std::string_view fileName, std::string_view message) {
    if (fileName.empty()) return std::string(message);
    std::string result(fileName);
    result += ": ";
    result += message;
    return result;
}

}  // namespace

std::string TooDeepProblem() {
    return "nesting deeper than " + std::to_string(MAX_DEPTH) + " levels";
}

ParsedJson ParseJson(std::string_view text, std::string_view fileName) {
    bool refused = false;  // nesting too deep or a duplicate member
    OpenObjects objects;
    auto check = [&refused, &objects](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) &&
            static_cast<std::size_t>(depth) >= MAX_DEPTH) {
            refused = true;
        }
        if (event == Event::object_start) objects.Open();
        if (event == Event::object_end) objects.Close();
        if (event == Event::key && !objects.Add(parsed.get_ref<const std::string&>())) {
            refused = true;
        }
        return !refused;
    };
    ParsedJson parsed{Json::parse(text, check, false), {}};
    if (!refused && !parsed.value.is_discarded()) return parsed;

    // Parse again, counting lines, to tell where the text goes wrong.
    TextPosition position;
    JsonScanner scanner(text, position, nullptr);
    Scan(text, scanner, position);
    parsed.value = Json();
    const std::string& problem = scanner.Problem();
    parsed.result = {false, WithFile(fileName, problem.empty() ? "malformed JSON" : problem)};
    return parsed;
}

std::size_t FindJsonLine(std::string_view text, std::span<const JsonPathStep> path) {
    TextPosition position;
    JsonScanner scanner(text, position, &path);
    Scan(text, scanner, position);
    return scanner.FoundLine();
}

std::string FormatJsonPath(std::span<const JsonPathStep> path) {
    std::string result;
    for (const JsonPathStep& step : path) {
        if (step.isIndex) {
            result += '[' + std::to_string(step.index) + ']';
        } else {
            if (!result.empty()) result += '.';
            result += step.key;
        }
    }
    return result;
}

ReadResult ReadError(std::string_view fileName, std::span<const JsonPathStep> path,
                     std::string_view problem, std::string_view text) {
    std::string message = FormatJsonPath(path);
    if (!message.empty()) message += ": ";
    message += problem;
    std::size_t line = text.empty() ? 0 : FindJsonLine(text, path);
    if (line != 0) message += " (line " + std::to_string(line) + ")";
    return {false, WithFile(fileName, message)};
}

std::string JsonText(const Json& value) {
    return value.dump(4, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace riposte::runtime
