#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/core/result.h"

namespace riposte::runtime {

// JSON documents keep their members in the order written, so files list fields in field order.
// With the declarations below, headers can name documents without the JSON headers; the
// definitions live in json_text.h, json_reader.h and json_writer.h.
using Json = nlohmann::ordered_json;
struct JsonReadOptions;
using WriteResult = Result<Json>;

}  // namespace riposte::runtime
