#pragma once

#include <memory>
#include <utility>

#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// Base of one designer-selectable kind of destination of a T (a variable, a property of a
// character, ...). Kinds are polymorphic values registered by class name in a TypeRegistry for
// the base ValueSetterKind<T> and written as {"type": "<class name>", ...fields}.
template <class T>
class ValueSetterKind {
public:
    virtual ~ValueSetterKind() = default;

    // Writes `value` where this kind points for the given args.
    virtual void Set(const T& value, const ScriptArgs& args) = 0;

    // The kind's serialized fields, in data-model order; none by default.
    virtual void Fields(runtime::FieldVisitor& /*visitor*/) {}
};

// A designer-set field that writes a T to the kind the designer picked; without a kind a write
// does nothing. Numbers are double. Owns its kind; move-only.
template <class T>
class ValueSetter {
public:
    // No kind chosen.
    ValueSetter() = default;
    // Writes to `kind`.
    explicit ValueSetter(std::unique_ptr<ValueSetterKind<T>> kind) : m_Property(std::move(kind)) {}

    // Writes `value` through the kind; nothing without one.
    void Set(const T& value, const ScriptArgs& args) const {
        if (m_Property != nullptr) m_Property->Set(value, args);
    }

    // Written as {"m_Property": {"type": ...} or null}.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_Property", m_Property); }

private:
    std::unique_ptr<ValueSetterKind<T>> m_Property;
};

}  // namespace riposte::framework
