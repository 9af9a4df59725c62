#pragma once

#include <memory>
#include <string>

#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/value_getter.h"
#include "platform/framework/values/value_setter.h"
#include "platform/framework/variables/untyped.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// The common body of a getter kind that reads a T from one variable: `Ref` is the scope's
// VariableRef class, made with `Value::TYPE_ID`. The value read is the variable's value as a T
// (FromUntyped: none when it holds something else); the text is the reference's. Written as
// {"type": ..., "m_Variable": {...}}.
template <class Derived, class T, class Value, class Ref>
class TGetVariable : public ValueGetterKind<T> {
public:
    TGetVariable() : m_Variable(Value::TYPE_ID) {}

    // A ready getter of the kind, its reference not yet pointed anywhere.
    static ValueGetter<T> Create() { return ValueGetter<T>(std::make_unique<Derived>()); }

    T Get(const ScriptArgs& args) const override { return FromUntyped<T>(m_Variable.Get(args)); }
    std::string ToString() const override { return m_Variable.ToString(); }
    void Fields(runtime::FieldVisitor& visitor) override {
        visitor.Visit("m_Variable", m_Variable);
    }

    // The variable read.
    Ref m_Variable;
};

// The common body of a setter kind that writes a T into one variable (see TGetVariable): the
// write goes through the variable's value type, which keeps only values of its type; the read
// back is the variable's value as a T.
template <class Derived, class T, class Value, class Ref>
class TSetVariable : public ValueSetterKind<T> {
public:
    TSetVariable() : m_Variable(Value::TYPE_ID) {}

    // A ready setter of the kind, its reference not yet pointed anywhere.
    static ValueSetter<T> Create() { return ValueSetter<T>(std::make_unique<Derived>()); }

    void Set(const T& value, const ScriptArgs& args) override {
        m_Variable.Set(ToUntyped(value), args);
    }
    T Get(const ScriptArgs& args) const override { return FromUntyped<T>(m_Variable.Get(args)); }
    std::string ToString() const override { return m_Variable.ToString(); }
    void Fields(runtime::FieldVisitor& visitor) override {
        visitor.Visit("m_Variable", m_Variable);
    }

    // The variable written.
    Ref m_Variable;
};

}  // namespace riposte::framework
