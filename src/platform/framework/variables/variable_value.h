#pragma once

#include <any>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/framework/variables/id_string.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// The typed value a variable holds. Values travel untyped as std::any holding one of: double
// (every number), std::string, bool, runtime::Ref<runtime::SceneObject> (a scene object) or
// std::shared_ptr<runtime::Asset> (any asset, always upcast to the base; see ToUntyped and
// FromUntyped in untyped.h). Value classes are polymorphic values registered in a TypeRegistry
// for the base VariableValue under their type id (RegisterValueType), so saved and authored
// data is written as {"type": "number", "m_Value": 3}. Owned by its variable.
class VariableValue {
public:
    virtual ~VariableValue() = default;

    // The value as designers read it ("3", "Slash", "(none)").
    virtual std::string ToString() const = 0;
    // The id of the value's type ("number", "skill").
    virtual IdString TypeID() const = 0;
    // The C++ type of what the value holds (double, the asset class, ...).
    virtual std::type_index Type() const = 0;
    // False when the framework's saving of variables must skip variables of this type.
    virtual bool CanSave() const = 0;
    // A new value of the same class holding the same thing (assets stay shared).
    virtual std::unique_ptr<VariableValue> Copy() const = 0;

    // What the value holds, untyped.
    virtual std::any Get() const = 0;
    // Stores `value` when it holds the value's type (an asset of the type or a subclass);
    // otherwise stores the type's empty value (0, "", false, none).
    virtual void Set(const std::any& value) = 0;

    // The value's serialized fields; none by default.
    virtual void Fields(runtime::FieldVisitor& /*visitor*/) {}
};

}  // namespace riposte::framework
