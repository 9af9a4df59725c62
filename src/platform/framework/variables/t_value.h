#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/framework/variables/untyped.h"
#include "platform/framework/variables/variable_value.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::framework {

// The common body of a value class holding one T (a number, a text, a scene object, an asset
// pointer): `Derived` gives `static constexpr IdString TYPE_ID`. Values of scene objects and of
// assets cannot be saved (neither outlives the run as data); the others can. Written as
// `{"type": <TYPE_ID>, "m_Value": ...}`; scene objects, which are set when a scene is built, have
// no serialized field.
template <class Derived, class T>
class TValue : public VariableValue {
public:
    // Holds T{} (none for an asset or a scene object), or `value`.
    TValue() = default;
    explicit TValue(T value) : m_Value(std::move(value)) {}

    // A new value holding `value` when it holds a T (see VariableValue::Set), else T{}: the
    // factory of the type.
    static std::unique_ptr<VariableValue> CreateValue(const std::any& value) {
        auto created = std::make_unique<Derived>();
        created->Set(value);
        return created;
    }
    // Registers the type in `types` under TYPE_ID (see RegisterValueType); once per registry.
    static void RuntimeInit(runtime::TypeRegistry& types) {
        types.Register<Derived, VariableValue>(std::string(Derived::TYPE_ID.String()));
    }

    // What the value holds.
    const T& Value() const { return m_Value; }

    std::string ToString() const override { return ValueText(m_Value); }
    IdString TypeID() const override { return Derived::TYPE_ID; }
    std::type_index Type() const override {
        if constexpr (IS_ASSET_POINTER<T>) {
            return typeid(typename T::element_type);
        } else {
            return typeid(T);
        }
    }
    bool CanSave() const override { return !IS_ASSET_POINTER<T> && !IS_OBJECT; }
    std::unique_ptr<VariableValue> Copy() const override {
        return std::make_unique<Derived>(m_Value);
    }
    std::any Get() const override { return ToUntyped(m_Value); }
    void Set(const std::any& value) override { m_Value = FromUntyped<T>(value); }
    void Fields(runtime::FieldVisitor& visitor) override {
        if constexpr (!IS_OBJECT) visitor.Visit("m_Value", m_Value);
    }

private:
    static constexpr bool IS_OBJECT = std::is_same_v<T, runtime::Ref<runtime::SceneObject>>;

    T m_Value{};
};

}  // namespace riposte::framework
