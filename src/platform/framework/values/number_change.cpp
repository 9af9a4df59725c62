/*
 * Applies a stored operation to a current value, with an operand fetched from the getter at each
 * call, and supplies the names of the operations for authored data. Nothing is cached, so the
 * result follows whatever the getter yields for those args.
 */
#include "platform/framework/values/number_change.h"

#include <utility>

#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/core/errors.h"

namespace riposte::framework {

NumberChange::NumberChange() : m_Value(GetNumberConstant::Create(0.0)) {}

NumberChange::NumberChange(Operation operation, ValueGetter<double> value)
    : m_Operation(operation), m_Value(std::move(value)) {}

double NumberChange::Get(double current, const ScriptArgs& args) const {
    const double operand = m_Value.Get(args);
    switch (m_Operation) {
        case Operation::Set:
            return operand;
        case Operation::Add:
            return current + operand;
        case Operation::Subtract:
            return current - operand;
        case Operation::Multiply:
            return current * operand;
        case Operation::Divide:
            // With a current value of 10, an operand of 4 gives 2.5 and an operand of 0 gives 10.
            return operand == 0.0 ? current : current / operand;
    }
    // Reached only when the stored integer matches no member, since each case returns.
    runtime::ThrowOutOfRange("NumberChange::Operation", static_cast<long long>(m_Operation));
}

std::span<const runtime::EnumName> EnumNamesOf(NumberChange::Operation) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(NumberChange::Operation::Set, "Set"),
        runtime::Named(NumberChange::Operation::Add, "Add"),
        runtime::Named(NumberChange::Operation::Subtract, "Subtract"),
        runtime::Named(NumberChange::Operation::Multiply, "Multiply"),
        runtime::Named(NumberChange::Operation::Divide, "Divide"),
    };
    // The span points into the static array, so it stays valid after the return.
    return NAMES;
}

}  // namespace riposte::framework
