#pragma once

#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/read_result.h"
#include "platform/runtime/serialization/serialization_context.h"

namespace riposte::runtime {

// Makes `destination` a deep copy of `source` by writing it and reading the document back, so
// any type with Fields can be copied. The copy shares nothing mutable: lists, nested objects and
// owned polymorphic values are new; asset references keep pointing at the same (read-only)
// assets, whether or not a database holds them; named resources are looked up again by name in
// `context.resources`. On error `destination` is left unchanged.
template <class T>
ReadResult DeepCopy(const T& source, T& destination, const SerializationContext& context = {}) {
    SharedAssets shared;
    WriteResult written = WriteJson(source, context, &shared);
    if (!written.ok) return {false, written.message};
    return ReadJson(written.value, destination, JsonReadOptions{context, {}, {}, &shared});
}

}  // namespace riposte::runtime
