#pragma once
// Needs riposte::framework: include it only from test executables that link the framework.

#include <memory>
#include <utility>

#include "platform/framework/values/value_getter.h"

namespace riposte::testing {

// A getter kind that yields one value of any kind (a weapon that is not a melee one, a number
// that no constant kind holds); never written, so it needs no registration.
template <class T>
class FixedGetter final : public framework::ValueGetterKind<T> {
public:
    explicit FixedGetter(T value) : m_Value(std::move(value)) {}
    T Get(const framework::ScriptArgs& /*args*/) const override { return m_Value; }

    // A ready getter of this kind yielding `value`.
    static framework::ValueGetter<T> Create(T value) {
        return framework::ValueGetter<T>(std::make_unique<FixedGetter>(std::move(value)));
    }

private:
    T m_Value;
};

}  // namespace riposte::testing
