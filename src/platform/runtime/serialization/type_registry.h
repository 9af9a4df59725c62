#pragma once

#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace riposte::runtime {

// Polymorphic classes by class name, per base class: how a reader creates the value written as
// `{"type": "StrikerCapsule", ...}` and how a writer names it. Not global: the World owns one
// and tests make their own; registrations last as long as the registry.
class TypeRegistry {
public:
    // Registers `Derived` under `name` as a kind of `Base`. Throws ArgumentError for an empty
    // name, a name already taken for `Base`, or `Derived` already registered for `Base`.
    template <class Derived, class Base>
    void Register(std::string name) {
        static_assert(std::is_polymorphic_v<Base> && std::is_base_of_v<Base, Derived>,
                      "Derived must derive from a polymorphic Base");
        static_assert(std::is_default_constructible_v<Derived>, "readers create default instances");
        Factory<Base> factory = []() -> std::unique_ptr<Base> {
            return std::make_unique<Derived>();
        };
        Add(typeid(Base), typeid(Derived), std::move(name), factory);
    }

    // A new default instance of the class registered as `name` for `Base`; null when none is.
    template <class Base>
    [[nodiscard]] std::unique_ptr<Base> Create(std::string_view name) const {
        const std::any* factory = FindFactory(typeid(Base), name);
        return factory == nullptr ? nullptr : (*std::any_cast<Factory<Base>>(factory))();
    }

    // The names registered for `Base`, in name order; empty when none is.
    template <class Base>
    std::vector<std::string_view> Names() const {
        return FindNames(typeid(Base));
    }

    // The name that the class of `instance` is registered as for `Base`; empty when it is not.
    template <class Base>
    std::string_view NameOf(const Base& instance) const {
        return FindName(typeid(Base), typeid(instance));
    }

    // The number of classes registered, over every base.
    std::size_t Size() const;

private:
    template <class Base>
    using Factory = std::unique_ptr<Base> (*)();

    // The classes registered for one base: factories by name and names by class.
    struct Family {
        std::map<std::string, std::any, std::less<>> factories;
        std::map<std::type_index, std::string> names;
    };

    void Add(std::type_index base, std::type_index type, std::string name, std::any factory);
    const std::any* FindFactory(std::type_index base, std::string_view name) const;
    std::string_view FindName(std::type_index base, std::type_index type) const;
    std::vector<std::string_view> FindNames(std::type_index base) const;

    std::map<std::type_index, Family> m_Families;
};

}  // namespace riposte::runtime
