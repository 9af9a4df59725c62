#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/runtime/serialization/json_text.h"

namespace riposte::runtime {

// What kind of JSON value a reader or writer is inside.
enum class JsonFrameKind { Document, Object, Array };

// One value a reader or writer is inside, innermost last. `key` is the member name that led to
// it (empty for list elements and the document); `index` is the list element being visited.
// `JsonPointer` is `const Json*` for readers and `Json*` for writers.
template <class JsonPointer>
struct JsonFrame {
    JsonPointer value;
    JsonFrameKind kind;
    std::string_view key;
    std::size_t index = 0;
};

// The member path of `name` (empty: the current element or document) inside `frames`.
template <class JsonPointer>
std::vector<JsonPathStep> PathOf(std::span<const JsonFrame<JsonPointer>> frames,
                                 std::string_view name) {
    std::vector<JsonPathStep> path;
    for (const JsonFrame<JsonPointer>& frame : frames) {
        if (!frame.key.empty()) path.push_back({std::string(frame.key)});
        if (frame.kind == JsonFrameKind::Array) path.push_back({{}, frame.index, true});
    }
    if (!name.empty()) path.push_back({std::string(name)});
    return path;
}

}  // namespace riposte::runtime
