#pragma once

#include <cstdint>
#include <span>

#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/serialization/enum_name.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// A designer-set change of a number: an operation and an operand read from a number getter,
// applied to a current value ("set to 0.5", "add 10", "multiply by 2"). Move-only (it owns
// its getter).
class NumberChange {
public:
    // What the operand does to the current value; written as its integer value.
    enum class Operation : std::int32_t {
        Set = 0,
        Add = 1,
        Subtract = 2,
        Multiply = 3,
        Divide = 4,
    };
    // The members by name, so authored data may name them.
    friend std::span<const runtime::EnumName> EnumNamesOf(Operation);

    // The framework's default change: set to 0 (a constant operand).
    NumberChange();
    NumberChange(Operation operation, ValueGetter<double> value);
    NumberChange(NumberChange&&) = default;
    NumberChange& operator=(NumberChange&&) = default;

    Operation GetOperation() const { return m_Operation; }

    // The current value after the change, the operand read with `args`. Dividing by zero
    // leaves the value as it is. A stray operation is an ArgumentOutOfRangeError.
    double Get(double current, const ScriptArgs& args) const;

    // Written as {"m_Operation": ..., "m_Value": {...}}.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Operation", m_Operation);
        visitor.Visit("m_Value", m_Value);
    }

private:
    Operation m_Operation = Operation::Set;
    ValueGetter<double> m_Value;
};

}  // namespace riposte::framework
