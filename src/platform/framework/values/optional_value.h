#pragma once

#include <utility>

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// A designer-set value with an enabled flag: the value is kept (and written) whether or not it
// is enabled, so switching the flag back on restores it. Immutable once built; a change is a
// new OptionalValue.
template <class T>
class OptionalValue {
public:
    // Disabled, holding T{}.
    OptionalValue() = default;
    // The flag and the value.
    OptionalValue(bool isEnabled, T value) : m_IsEnabled(isEnabled), m_Value(std::move(value)) {}

    // Whether the value applies.
    bool IsEnabled() const { return m_IsEnabled; }
    // The value, enabled or not.
    const T& Value() const { return m_Value; }

    // Written as {"m_IsEnabled": ..., "m_Value": ...}.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_IsEnabled", m_IsEnabled);
        visitor.Visit("m_Value", m_Value);
    }

private:
    bool m_IsEnabled = false;
    T m_Value{};
};

}  // namespace riposte::framework
