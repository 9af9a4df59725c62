#pragma once

#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/read_result.h"
#include "platform/runtime/serialization/serialization_context.h"

namespace riposte::runtime {

namespace deep_copy_detail {

// An object seen through `visitor.Visit({}, object)`, with its type erased, so the JSON work of a
// copy lives in one source file instead of every header that copies.
struct Visitable {
    void* object;
    void (*visit)(void* object, FieldVisitor& visitor);

    template <class T>
    static Visitable Of(T& target) {
        return {&target, [](void* erased, FieldVisitor& visitor) {
                    visitor.Visit({}, *static_cast<T*>(erased));
                }};
    }
};

// Writes `source`, reads the document into `trial` and, when that succeeds, into `destination`.
ReadResult Copy(Visitable source, Visitable trial, Visitable destination,
                const SerializationContext& context);

}  // namespace deep_copy_detail

// Makes `destination` a deep copy of `source` by writing it and reading the document back, so
// any type with Fields can be copied. The copy shares nothing mutable: lists, nested objects and
// owned polymorphic values are new; asset references keep pointing at the same (read-only)
// assets, whether or not a database holds them; named resources are looked up again by name in
// `context.resources`. On error `destination` is left unchanged.
template <class T>
ReadResult DeepCopy(const T& source, T& destination, const SerializationContext& context = {}) {
    using deep_copy_detail::Visitable;
    T trial{};
    // Writers never modify what they visit, and Fields is one non-const list for all visitors.
    return deep_copy_detail::Copy(Visitable::Of(const_cast<T&>(source)), Visitable::Of(trial),
                                  Visitable::Of(destination), context);
}

}  // namespace riposte::runtime
