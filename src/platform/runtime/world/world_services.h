#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace riposte::runtime {

class World;

// The per-World singletons: what a game engine would keep in a static "the scene's instance"
// lives here, one per World, so Worlds never see each other's. A service is any class
// constructible from `World&` (or default-constructible); it is created on the first `Get` and
// destroyed with the World, after every scene object. Look-ups scan a handful of entries.
class WorldServices {
public:
    explicit WorldServices(World& world) : m_World(world) {}
    WorldServices(const WorldServices&) = delete;
    WorldServices& operator=(const WorldServices&) = delete;
    // Destroys the services in the reverse order of their creation.
    ~WorldServices() {
        while (!m_Entries.empty())
            m_Entries.pop_back();
    }

    // The World's `T`, created now when it has none yet. Valid until the World is destroyed.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        std::unique_ptr<T> created;
        if constexpr (std::is_constructible_v<T, World&>)
            created = std::make_unique<T>(m_World);
        else
            created = std::make_unique<T>();
        T& service = *created;
        m_Entries.push_back({typeid(T), Holder(created.release(), &Delete<T>)});
        return service;
    }

    // The World's `T`; null when none was created.
    template <class T>
    T* Find() const {
        for (const Entry& entry : m_Entries)
            if (entry.type == typeid(T)) return static_cast<T*>(entry.service.get());
        return nullptr;
    }

private:
    using Holder = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::type_index type;
        Holder service;
    };

    template <class T>
    static void Delete(void* service) {
        delete static_cast<T*>(service);
    }

    World& m_World;
    std::vector<Entry> m_Entries;
};

}  // namespace riposte::runtime
