#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/value_getter.h"
#include "platform/framework/variables/untyped.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// The common body of a getter kind that yields one fixed asset of class A as a T (a pointer to
// A or to one of its bases) whatever the args, a bare scene object included: `Derived` names the
// field with `static constexpr std::string_view FIELD`. Its text is the asset's name, or
// "(none)".
template <class Derived, class T, class A>
class TGetAsset : public ValueGetterKind<T> {
public:
    // Holds none, or `asset`.
    TGetAsset() = default;
    explicit TGetAsset(std::shared_ptr<A> asset) : m_Value(std::move(asset)) {}

    // A ready getter of the kind holding `asset` (none allowed).
    static ValueGetter<T> Create(std::shared_ptr<A> asset) {
        return ValueGetter<T>(std::make_unique<Derived>(std::move(asset)));
    }

    T Get(const ScriptArgs& /*args*/) const override { return m_Value; }
    std::string ToString() const override { return ValueText(m_Value); }
    // The asset, by name.
    void Fields(runtime::FieldVisitor& visitor) override { visitor.Visit(Derived::FIELD, m_Value); }

private:
    std::shared_ptr<A> m_Value;
};

}  // namespace riposte::framework
