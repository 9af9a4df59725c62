#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/runtime/serialization/json_fwd.h"
#include "platform/runtime/serialization/read_result.h"

namespace riposte::runtime {

// Objects and arrays nested deeper than this are refused, by the parser and by readers and
// writers alike, so that hostile or broken files cannot exhaust the stack.
inline constexpr std::size_t MAX_DEPTH = 64;

// The problem reported for nesting deeper than MAX_DEPTH: "nesting deeper than 64 levels".
std::string TooDeepProblem();

// One step of a member path: a member name, or an index into a list.
struct JsonPathStep {
    std::string key;
    std::size_t index = 0;
    bool isIndex = false;

    // Steps are equal when they name the same member or the same index.
    bool operator==(const JsonPathStep&) const = default;
};

// A parsed document, or why the text could not be parsed.
struct [[nodiscard]] ParsedJson {
    Json value;
    ReadResult result;
};

// Parses a whole JSON text. A malformed text yields
// `<file>: malformed JSON: <parser's reason> (line L, column C)`; nesting deeper than MAX_DEPTH
// yields `<file>: nesting deeper than 64 levels (line L)`; a member name that occurs twice in
// one object yields `<file>: <path of the object>: duplicate member "<name>" (line L)`, so that
// no reader silently keeps one of two values (and a later write drops the other).
ParsedJson ParseJson(std::string_view text, std::string_view fileName);

// The line (from 1) of the member or list element at `path` in a well-formed text: for a member
// the line of its name, for an element the line where it starts. When the path is not all there
// (a missing member), the line of its deepest part that is.
std::size_t FindJsonLine(std::string_view text, std::span<const JsonPathStep> path);

// A path as messages show it: `m_Strike.m_Predictions`, `m_Items[2].m_Value`.
std::string FormatJsonPath(std::span<const JsonPathStep> path);

// A failed read: `<file>: <path>: <problem> (line L)`, leaving out the file when `fileName` is
// empty, the path when `path` is empty and the line when `text` is empty or lacks the path.
ReadResult ReadError(std::string_view fileName, std::span<const JsonPathStep> path,
                     std::string_view problem, std::string_view text);

// The text of a document as files hold it: 4-space indentation, one member per line, a final
// newline. Strings that are not valid UTF-8 are written with replacement characters.
std::string JsonText(const Json& value);

}  // namespace riposte::runtime
