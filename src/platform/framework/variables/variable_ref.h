#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/variables/global_list_variables.h"
#include "platform/framework/variables/global_name_variables.h"
#include "platform/framework/variables/id_string.h"
#include "platform/framework/variables/variable_value.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// A reference to one variable, made with the type id of the values its user expects (the type
// a missing value is created with). Each scope is its own class below; every read and write
// finds the variable anew against the args, so a missing object, component, asset, name or
// index reads none and writes nothing. Move-only (a local scope owns its object getter).
class VariableRef {
public:
    virtual ~VariableRef() = default;

    // The type id the reference was made with.
    IdString TypeID() const { return m_TypeID; }

    // The variable's value for these args; nullptr when the variable is missing or holds none.
    // Valid until the variable is next set.
    virtual VariableValue* GetValue(const ScriptArgs& args) const = 0;
    // The variable's value untyped (see VariableValue); empty when GetValue is nullptr.
    std::any Get(const ScriptArgs& args) const;
    // Writes `value` through the variable's value (its type decides what it keeps); a variable
    // without a value gets one from the World's value types (the type id of the reference for a
    // name, of the list for a list element).
    virtual void Set(const std::any& value, const ScriptArgs& args) const = 0;

    // The reference as designers read it: "name" (local name), "object[3]" (local list, the
    // object getter's text), "asset/name" (global name) and "asset[3]" (global list), the asset
    // "(none)" when unset.
    virtual std::string ToString() const = 0;
    // The scope's fields; the type id is not written (the user fixes it).
    virtual void Fields(runtime::FieldVisitor& visitor) = 0;

protected:
    explicit VariableRef(IdString typeId) : m_TypeID(typeId) {}
    VariableRef(VariableRef&&) = default;
    VariableRef& operator=(VariableRef&&) = default;

private:
    IdString m_TypeID;
};

// A named variable of a scene object's LocalNameVariables; the object is self by default.
class LocalNameVariableRef final : public VariableRef {
public:
    explicit LocalNameVariableRef(IdString typeId);

    // Authoring.
    void SetObject(SceneObjectGetter object) { m_Object = std::move(object); }
    void SetName(std::string name) { m_Name = std::move(name); }

    VariableValue* GetValue(const ScriptArgs& args) const override;
    void Set(const std::any& value, const ScriptArgs& args) const override;
    std::string ToString() const override { return m_Name; }
    // "m_Object", "m_Name".
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    SceneObjectGetter m_Object;
    std::string m_Name;
};

// An element of a scene object's LocalListVariables; the object is self by default.
class LocalListVariableRef final : public VariableRef {
public:
    explicit LocalListVariableRef(IdString typeId);

    // Authoring.
    void SetObject(SceneObjectGetter object) { m_Object = std::move(object); }
    void SetIndex(int index) { m_Index = index; }

    VariableValue* GetValue(const ScriptArgs& args) const override;
    void Set(const std::any& value, const ScriptArgs& args) const override;
    std::string ToString() const override;
    // "m_Object", "m_Index".
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    SceneObjectGetter m_Object;
    int m_Index = 0;
};

// A named variable of a GlobalNameVariables asset. A value is created only when the args reach
// a World (through self, else target).
class GlobalNameVariableRef final : public VariableRef {
public:
    explicit GlobalNameVariableRef(IdString typeId) : VariableRef(typeId) {}

    // Authoring.
    void SetAsset(std::shared_ptr<GlobalNameVariables> asset) { m_Asset = std::move(asset); }
    void SetName(std::string name) { m_Name = std::move(name); }

    VariableValue* GetValue(const ScriptArgs& args) const override;
    void Set(const std::any& value, const ScriptArgs& args) const override;
    std::string ToString() const override;
    // "m_Asset" (by name), "m_Name".
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    std::shared_ptr<GlobalNameVariables> m_Asset;
    std::string m_Name;
};

// An element of a GlobalListVariables asset. A value is created only when the args reach a
// World (through self, else target).
class GlobalListVariableRef final : public VariableRef {
public:
    explicit GlobalListVariableRef(IdString typeId) : VariableRef(typeId) {}

    // Authoring.
    void SetAsset(std::shared_ptr<GlobalListVariables> asset) { m_Asset = std::move(asset); }
    void SetIndex(int index) { m_Index = index; }

    VariableValue* GetValue(const ScriptArgs& args) const override;
    void Set(const std::any& value, const ScriptArgs& args) const override;
    std::string ToString() const override;
    // "m_Asset" (by name), "m_Index".
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    std::shared_ptr<GlobalListVariables> m_Asset;
    int m_Index = 0;
};

}  // namespace riposte::framework
