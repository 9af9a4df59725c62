#pragma once

#include <memory>
#include <string>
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
    // Writes `value` for a bare scene object (none allowed): by default as for args whose self
    // and target are both that object.
    virtual void Set(const T& value, runtime::SceneObject* object) {
        Set(value, ScriptArgs(object, object));
    }

    // What the destination holds now for the given args; T{} for a kind that cannot be read.
    virtual T Get(const ScriptArgs& /*args*/) const { return T{}; }

    // The designer-facing text of this destination, as node titles show it; empty unless the
    // kind gives one.
    virtual std::string ToString() const { return {}; }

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
    // Writes `value` through the kind for a bare scene object; nothing without a kind.
    void Set(const T& value, runtime::SceneObject* object) const {
        if (m_Property != nullptr) m_Property->Set(value, object);
    }

    // Reads the destination back through the kind; T{} without one.
    T Get(const ScriptArgs& args) const {
        return m_Property != nullptr ? m_Property->Get(args) : T{};
    }

    // The kind's text (see ValueSetterKind::ToString); "(none)" when there is no kind.
    std::string ToString() const {
        return m_Property != nullptr ? m_Property->ToString() : std::string("(none)");
    }

    // Written as {"m_Property": {"type": ...} or null}.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_Property", m_Property); }

private:
    std::unique_ptr<ValueSetterKind<T>> m_Property;
};

}  // namespace riposte::framework
