#pragma once

#include <string_view>

#include "platform/runtime/serialization/json_text.h"

namespace riposte::customizer {

// Parses the save file's text as runtime::ParseJson does, with the same result and messages, at
// the cost of a plain parse: the document is built straight from the parser's events, a
// duplicate member is caught as it is inserted (the parser's own member lookup) and the nesting
// is counted on the way. Only a text it refuses is parsed again by ParseJson, for the message.
runtime::ParsedJson ParseSaveDocument(std::string_view text, std::string_view fileName);

}  // namespace riposte::customizer
