#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/framework/values/value_getter.h"
#include "platform/framework/variables/untyped.h"
#include "platform/runtime/math/color.h"

namespace riposte::framework {

// The getter kind that yields a fixed, designer-typed value whatever the args. Registered as
// "GetNumberConstant", "GetTextConstant", "GetBoolConstant" and
// "GetColorConstant" (RegisterFrameworkTypes).
template <class T>
class ConstantGetter final : public ValueGetterKind<T> {
public:
    // Yields T{} (readers then fill it), or `value`.
    ConstantGetter() = default;
    explicit ConstantGetter(T value) : m_Value(std::move(value)) {}

    // A ready getter of this kind holding `value`.
    static ValueGetter<T> Create(T value) {
        return ValueGetter<T>(std::make_unique<ConstantGetter>(std::move(value)));
    }

    // The value, whatever the args.
    T Get(const ScriptArgs& /*args*/) const override { return m_Value; }
    // The value as text (ValueText): a number in its shortest usual form ("0.75", "2"), a text
    // as it is, a truth value as "true" or "false"; empty for other kinds of value.
    std::string ToString() const override { return ValueText(m_Value); }
    // Written as {"type": ..., "m_Value": ...}.
    void Fields(runtime::FieldVisitor& visitor) override { visitor.Visit("m_Value", m_Value); }

private:
    T m_Value{};
};

// A constant number (double precision, as every number getter).
using GetNumberConstant = ConstantGetter<double>;
// A constant text.
using GetTextConstant = ConstantGetter<std::string>;
// A constant truth value.
using GetBoolConstant = ConstantGetter<bool>;
// A constant colour.
using GetColorConstant = ConstantGetter<runtime::Color>;

}  // namespace riposte::framework
