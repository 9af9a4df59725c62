/*
 * Resolves references to variables held by scene objects or by shared assets. Each read or write
 * first finds its container, then hands over to NameVariables or ListVariables by name or index.
 * The scopes differ mainly in where they get the type registry needed to create a missing value:
 * local ones ask the component's World, global ones the World reached through the args. No lookup
 * result is cached, so a reference follows changes to its object or container.
 */
#include "platform/framework/variables/variable_ref.h"

#include "platform/framework/variables/local_list_variables.h"
#include "platform/framework/variables/local_name_variables.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

// The component T on the object `object` yields for `args`; nullptr when either is missing.
template <class T>
T* ComponentOf(const SceneObjectGetter& object, const ScriptArgs& args) {
    // The getter yields a Ref, and the second Get turns it into a plain pointer that may be null.
    const runtime::SceneObject* found = object.Get(args).Get();
    return found != nullptr ? found->GetComponent<T>() : nullptr;
}

// The component supplies the World itself, so a local write can create a value even if the args
// reach none.
const runtime::TypeRegistry* TypesOf(const runtime::Component& component) {
    return &component.GetWorld().Types();
}

// The value types of the World the args reach, through self, else target; nullptr when none.
const runtime::TypeRegistry* TypesOf(const ScriptArgs& args) {
    // An asset is not asked for a World, so global scopes depend on the args here. With a null
    // registry, a write still updates an existing value but creates none.
    runtime::World* world = args.GetWorld();
    return world != nullptr ? &world->Types() : nullptr;
}

std::string AssetText(const runtime::Asset* asset) {
    return asset != nullptr ? asset->Name() : std::string("(none)");
}

}  // namespace

std::any VariableRef::Get(const ScriptArgs& args) const {
    const VariableValue* value = GetValue(args);
    // An empty any lets typed readers such as FromUntyped fall back to T{}.
    return value != nullptr ? value->Get() : std::any();
}

LocalNameVariableRef::LocalNameVariableRef(IdString typeId)
    : VariableRef(typeId), m_Object(GetSceneObjectSelf::Create()) {}

VariableValue* LocalNameVariableRef::GetValue(const ScriptArgs& args) const {
    const auto* variables = ComponentOf<LocalNameVariables>(m_Object, args);
    // Find is const but returns a mutable value, so the caller can change the variable through
    // this pointer.
    return variables != nullptr ? variables->Variables().Find(m_Name) : nullptr;
}

void LocalNameVariableRef::Set(const std::any& value, const ScriptArgs& args) const {
    auto* variables = ComponentOf<LocalNameVariables>(m_Object, args);
    if (variables == nullptr) return;
    // The type id matters only when the name has no value yet; an existing value keeps its own
    // type and receives the write through its Set.
    variables->Variables().Write(m_Name, value, TypeID(), TypesOf(*variables));
}

void LocalNameVariableRef::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Object", m_Object);
    visitor.Visit("m_Name", m_Name);
}

LocalListVariableRef::LocalListVariableRef(IdString typeId)
    : VariableRef(typeId), m_Object(GetSceneObjectSelf::Create()) {}

VariableValue* LocalListVariableRef::GetValue(const ScriptArgs& args) const {
    const auto* variables = ComponentOf<LocalListVariables>(m_Object, args);
    return variables != nullptr ? variables->Variables().Get(m_Index) : nullptr;
}

void LocalListVariableRef::Set(const std::any& value, const ScriptArgs& args) const {
    auto* variables = ComponentOf<LocalListVariables>(m_Object, args);
    if (variables == nullptr) return;
    // No type id is passed, because the list creates elements of its own type, whatever type this
    // reference was made with.
    variables->Variables().Write(m_Index, value, TypesOf(*variables));
}

std::string LocalListVariableRef::ToString() const {
    // An object getter whose text is "Self" and index 2 give "Self[2]".
    return m_Object.ToString() + "[" + std::to_string(m_Index) + "]";
}

void LocalListVariableRef::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Object", m_Object);
    visitor.Visit("m_Index", m_Index);
}

VariableValue* GlobalNameVariableRef::GetValue(const ScriptArgs& /*args*/) const {
    return m_Asset != nullptr ? m_Asset->Variables().Find(m_Name) : nullptr;
}

void GlobalNameVariableRef::Set(const std::any& value, const ScriptArgs& args) const {
    // The write lands in the shared asset, so other references to the same asset and name see it
    // on their next read.
    if (m_Asset != nullptr) m_Asset->Variables().Write(m_Name, value, TypeID(), TypesOf(args));
}

std::string GlobalNameVariableRef::ToString() const {
    return AssetText(m_Asset.get()) + "/" + m_Name;
}

void GlobalNameVariableRef::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Asset", m_Asset);
    visitor.Visit("m_Name", m_Name);
}

VariableValue* GlobalListVariableRef::GetValue(const ScriptArgs& /*args*/) const {
    return m_Asset != nullptr ? m_Asset->Variables().Get(m_Index) : nullptr;
}

void GlobalListVariableRef::Set(const std::any& value, const ScriptArgs& args) const {
    // An index outside the list is dropped by ListVariables::Write, even when a World is
    // available.
    if (m_Asset != nullptr) m_Asset->Variables().Write(m_Index, value, TypesOf(args));
}

std::string GlobalListVariableRef::ToString() const {
    return AssetText(m_Asset.get()) + "[" + std::to_string(m_Index) + "]";
}

void GlobalListVariableRef::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Asset", m_Asset);
    visitor.Visit("m_Index", m_Index);
}

}  // namespace riposte::framework
