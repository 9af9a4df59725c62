#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace riposte::runtime {

// Named resources of any type (textures, object templates, audio clips): what the system loads
// by name at run time. Each entry is shared; one name may hold one resource per type.
class ResourceStore {
public:
    // Adds or replaces the resource of type T under `name`.
    template <class T>
    void Add(std::string name, std::shared_ptr<T> resource) {
        m_Entries[Key{std::type_index(typeid(T)), std::move(name)}] = std::move(resource);
    }

    // The resource of type T under `name`, or none.
    template <class T>
    std::shared_ptr<T> Find(std::string_view name) const {
        auto found = m_Entries.find(KeyView{std::type_index(typeid(T)), name});
        if (found == m_Entries.end()) return nullptr;
        return std::static_pointer_cast<T>(found->second);
    }

    template <class T>
    bool Remove(std::string_view name) {
        auto found = m_Entries.find(KeyView{std::type_index(typeid(T)), name});
        if (found == m_Entries.end()) return false;
        m_Entries.erase(found);
        return true;
    }

private:
    struct Key {
        std::type_index type;
        std::string name;
    };
    struct KeyView {
        std::type_index type;
        std::string_view name;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            if (a.type != b.type) return a.type < b.type;
            return std::string_view(a.name) < std::string_view(b.name);
        }
    };

    std::map<Key, std::shared_ptr<void>, Less> m_Entries;
};

}  // namespace riposte::runtime
