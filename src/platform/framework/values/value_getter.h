#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// Base of one designer-selectable kind of source of a T (a constant, a variable, a property of
// a character, ...). Kinds are polymorphic values registered by class name in a TypeRegistry
// for the base ValueGetterKind<T> and written as {"type": "<class name>", ...fields}.
template <class T>
class ValueGetterKind {
public:
    virtual ~ValueGetterKind() = default;

    // The value this kind yields for the given args.
    virtual T Get(const ScriptArgs& args) const = 0;
    // The value for a bare scene object (none allowed): by default the value for args whose
    // self and target are both that object.
    virtual T Get(runtime::SceneObject* object) const { return Get(ScriptArgs(object, object)); }

    // The designer-facing text of this source, as node titles show it ("0.75", "Self"); empty
    // unless the kind gives one.
    virtual std::string ToString() const { return {}; }

    // The kind's serialized fields, in data-model order; none by default.
    virtual void Fields(runtime::FieldVisitor& /*visitor*/) {}
};

// A designer-set field that reads a T from the kind the designer picked. Numbers are double.
// Owns its kind; move-only.
template <class T>
class ValueGetter {
public:
    // No kind: reads T{} (a default instance, which readers then fill).
    ValueGetter() = default;
    // Reads from `kind`.
    explicit ValueGetter(std::unique_ptr<ValueGetterKind<T>> kind) : m_Property(std::move(kind)) {}

    // The kind's value for these args; T{} when there is no kind (authored data set it to null).
    T Get(const ScriptArgs& args) const {
        return m_Property != nullptr ? m_Property->Get(args) : T{};
    }
    // The kind's value for a bare scene object (none allowed); T{} when there is no kind.
    T Get(runtime::SceneObject* object) const {
        return m_Property != nullptr ? m_Property->Get(object) : T{};
    }

    // The kind's text (see ValueGetterKind::ToString); "(none)" when there is no kind.
    std::string ToString() const {
        return m_Property != nullptr ? m_Property->ToString() : std::string("(none)");
    }

    // Written as {"m_Property": {"type": ...} or null}.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_Property", m_Property); }

private:
    std::unique_ptr<ValueGetterKind<T>> m_Property;
};

}  // namespace riposte::framework
