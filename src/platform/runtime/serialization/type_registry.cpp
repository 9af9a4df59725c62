/*
 * Keeps two maps per base class, name to factory and class to name, which Add fills together so
 * that creating by name and naming an instance agree. Factories are stored as std::any, and the
 * header's templates cast them back to the function pointer type for that base.
 */
#include "platform/runtime/serialization/type_registry.h"

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

void TypeRegistry::Add(std::type_index base, std::type_index type, std::string name,
                       std::any factory) {
    if (name.empty()) throw ArgumentError("TypeRegistry: a class needs a name");
    Family& family = m_Families[base];
    // Both checks come before either insertion, so a rejected registration leaves the two maps
    // unchanged.
    if (family.factories.contains(name)) {
        throw ArgumentError("TypeRegistry: the name '" + name + "' is already registered");
    }
    if (family.names.contains(type)) {
        throw ArgumentError("TypeRegistry: '" + name + "' names a class already registered");
    }
    // The name is copied here first because the factory entry then moves it away.
    family.names.emplace(type, name);
    family.factories.emplace(std::move(name), std::move(factory));
}

const std::any* TypeRegistry::FindFactory(std::type_index base, std::string_view name) const {
    auto family = m_Families.find(base);
    if (family == m_Families.end()) return nullptr;
    auto factory = family->second.factories.find(name);
    // Points into a map node, which later registrations do not move.
    return factory == family->second.factories.end() ? nullptr : &factory->second;
}

std::string_view TypeRegistry::FindName(std::type_index base, std::type_index type) const {
    auto family = m_Families.find(base);
    if (family == m_Families.end()) return {};
    auto name = family->second.names.find(type);
    return name == family->second.names.end() ? std::string_view() : std::string_view(name->second);
}

std::vector<std::string_view> TypeRegistry::FindNames(std::type_index base) const {
    std::vector<std::string_view> names;
    auto family = m_Families.find(base);
    if (family == m_Families.end()) return names;
    for (const auto& [name, factory] : family->second.factories)
        names.push_back(name);
    return names;
}

std::size_t TypeRegistry::Size() const {
    std::size_t size = 0;
    // A class registered under two bases counts twice.
    for (const auto& [base, family] : m_Families)
        size += family.factories.size();
    return size;
}

}  // namespace riposte::runtime
