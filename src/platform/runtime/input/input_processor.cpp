/*
 * Parses a comma-separated list of processors and applies the results to input values.
 * ParseInputProcessors cuts the text at top-level commas; ParseEntry checks one entry's shape,
 * name and fit with the action's value type, has ParseParameters fill the values, and lets the
 * matching DEFINITIONS row build the processor. A bad entry becomes an error string while the
 * others are still parsed, and the good ones keep their order. Apply works on the stored kind and
 * factor alone, with screen size and delta time handed in as context.
 */
#include "platform/runtime/input/input_processor.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>

#include "platform/runtime/input/path_text.h"

namespace riposte::runtime {

namespace {

// Numbers covers both Float and Button actions; ParseEntry only asks whether the type is Vector2.
enum class Applies { Vectors, Numbers, Both };

struct Parameter {
    std::string_view m_Name;
    // A bool parameter travels as a float too, 1 for true and 0 for false, so one Values array
    // serves both sorts.
    bool m_IsBool;
    float m_Default;
};

// Sizes both the parameter list and the values of a definition; m_ParameterCount must not exceed
// it, since ParseParameters indexes both arrays up to that count.
constexpr std::size_t MAX_PARAMETERS = 2;
using Values = std::array<float, MAX_PARAMETERS>;

struct Definition {
    std::string_view m_Name;
    Applies m_Applies;
    std::size_t m_ParameterCount;
    std::array<Parameter, MAX_PARAMETERS> m_Parameters;
    // Receives the values by position, in the order of m_Parameters: reordering a row's parameters
    // means changing its lambda as well.
    InputProcessor (*m_Make)(const Values& values);
};

float Sign(float invert) { return invert != 0.0f ? -1.0f : 1.0f; }

constexpr std::array<Definition, 6> DEFINITIONS{{
    {"invert",
     Applies::Numbers,
     0,
     {},
     [](const Values&) {
         // Numbers are carried in x, so a number processor changes that component and leaves y
         // multiplied by 1.
         return InputProcessor::Multiply({-1.0f, 1.0f});
     }},
    {"scale",
     Applies::Numbers,
     1,
     {{{"factor", false, 1.0f}}},
     [](const Values& v) {
         return InputProcessor::Multiply({v[0], 1.0f});
     }},
    {"invertVector2",
     Applies::Vectors,
     2,
     {{{"invertX", true, 1.0f}, {"invertY", true, 1.0f}}},
     [](const Values& v) {
         // Both flags default to true, so plain "invertVector2" multiplies by (-1, -1), and
         // "invertVector2(invertX=false)" by (1, -1).
         return InputProcessor::Multiply({Sign(v[0]), Sign(v[1])});
     }},
    {"scaleVector2",
     Applies::Vectors,
     2,
     {{{"x", false, 1.0f}, {"y", false, 1.0f}}},
     [](const Values& v) {
         return InputProcessor::Multiply({v[0], v[1]});
     }},
    {"divideScreenSize",
     Applies::Vectors,
     0,
     {},
     [](const Values&) { return InputProcessor::DivideScreenSize(); }},
    {"divideDeltaTime",
     Applies::Both,
     0,
     {},
     [](const Values&) { return InputProcessor::DivideDeltaTime(); }},
}};

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsName(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!IsNameCharacter(c)) return false;
    }
    return true;
}

std::optional<float> ParseValue(std::string_view text, bool isBool) {
    if (isBool) {
        if (EqualsIgnoringCase(text, "true")) return 1.0f;
        if (EqualsIgnoringCase(text, "false")) return 0.0f;
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, which refuses "2x". The finite check is needed because
    // from_chars also reads "inf" and "nan" as floats.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

const Definition* FindDefinition(std::string_view name) {
    for (const Definition& definition : DEFINITIONS) {
        if (EqualsIgnoringCase(definition.m_Name, name)) return &definition;
    }
    return nullptr;
}

// Reads "name=value, ..." into `values`; the problem, or nothing when all parameters are good.
std::optional<std::string> ParseParameters(std::string_view text, const Definition& definition,
                                           Values& values) {
    // Defaults go in first, so parameters left out of the text keep them.
    for (std::size_t i = 0; i < definition.m_ParameterCount; ++i) {
        values[i] = definition.m_Parameters[i].m_Default;
    }
    // Accepts empty parentheses, as in "scale()", which would otherwise fail below for lack of an
    // equals sign.
    if (TrimWhitespace(text).empty()) return std::nullopt;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const std::size_t equals = item.find('=');
        // Also catches a trailing comma: after "x=2," the remaining text is empty and holds no
        // equals sign.
        if (equals == std::string_view::npos) return "malformed text";
        const std::string_view name = TrimWhitespace(item.substr(0, equals));
        const std::string_view value = TrimWhitespace(item.substr(equals + 1));
        std::size_t index = 0;
        while (index < definition.m_ParameterCount &&
               !EqualsIgnoringCase(definition.m_Parameters[index].m_Name, name)) {
            ++index;
        }
        if (index == definition.m_ParameterCount) {
            return "unknown parameter \"" + std::string(name) + "\"";
        }
        const Parameter& parameter = definition.m_Parameters[index];
        const std::optional<float> parsed = ParseValue(value, parameter.m_IsBool);
        if (!parsed) {
            return "parameter \"" + std::string(parameter.m_Name) + "\" needs " +
                   (parameter.m_IsBool ? "true or false" : "a number");
        }
        // A repeated parameter is not refused; the last one wins, so "factor=2,factor=3" gives 3.
        values[index] = *parsed;
        if (comma == std::string_view::npos) return std::nullopt;
        text.remove_prefix(comma + 1);
    }
}

// One entry ("scaleVector2(x=2,y=2)"), already trimmed; the problem when it is ignored.
std::optional<std::string> ParseEntry(std::string_view entry, InputValueType type,
                                      std::vector<InputProcessor>& out) {
    if (entry.empty()) return "empty entry";
    const std::size_t open = entry.find('(');
    std::string_view parameters;
    if (open != std::string_view::npos) {
        parameters = entry.substr(open + 1);
        // The closing parenthesis must be the entry's last character, so "scale(factor=2)x" is
        // malformed.
        if (parameters.empty() || parameters.back() != ')') return "malformed text";
        parameters.remove_suffix(1);
        if (parameters.find_first_of("()") != std::string_view::npos) return "malformed text";
    }
    // Without parentheses `open` is npos and the whole entry is the name.
    const std::string_view name = TrimWhitespace(entry.substr(0, open));
    if (!IsName(name)) return "malformed text";
    const Definition* definition = FindDefinition(name);
    if (definition == nullptr) return "unknown processor";
    const bool vector = type == InputValueType::Vector2;
    if (definition->m_Applies == Applies::Vectors && !vector) return "applies to vectors only";
    if (definition->m_Applies == Applies::Numbers && vector) return "applies to numbers only";
    Values values{};
    // Returning before the push means a bad parameter drops the entire processor instead of adding
    // it with defaults.
    if (auto problem = ParseParameters(parameters, *definition, values)) return problem;
    out.push_back(definition->m_Make(values));
    return std::nullopt;
}

}  // namespace

glm::vec2 InputProcessor::Apply(glm::vec2 value, const InputProcessorContext& context) const {
    switch (m_Kind) {
        case Kind::Multiply:
            return value * m_Factor;
        case Kind::DivideScreenSize:
            return value / context.m_ScreenSize;
        case Kind::DivideDeltaTime:
            // A delta time of zero, as in a frame with no length, passes the value through
            // undivided.
            return context.m_DeltaTime > 0.0f ? value / context.m_DeltaTime : value;
    }
    return value;
}

InputProcessorParseResult ParseInputProcessors(std::string_view text, InputValueType type) {
    InputProcessorParseResult result;
    if (TrimWhitespace(text).empty()) return result;
    // Entries end at commas outside parentheses; an unclosed parenthesis runs to the end.
    int depth = 0;
    std::size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the final entry as
    // a comma would. In "invert,scale(factor=2)" the comma at 6 ends "invert", and i = 22 ends the
    // rest.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            if (text[i] == '(') ++depth;
            // A stray closing parenthesis must not take the depth below zero, or the next opening
            // one would only bring it back to 0 and the commas inside would split that entry.
            if (text[i] == ')' && depth > 0) --depth;
            if (text[i] != ',' || depth > 0) continue;
        }
        const std::string_view entry = TrimWhitespace(text.substr(start, i - start));
        // A trailing comma leaves an empty last entry, which is reported as "empty entry"; the
        // processors before it stay.
        if (auto problem = ParseEntry(entry, type, result.m_Processors)) {
            result.m_Errors.push_back("ignored input processor \"" + std::string(entry) +
                                      "\": " + *problem);
        }
        start = i + 1;
    }
    return result;
}

}  // namespace riposte::runtime
