#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/rendering/property_id.h"

namespace riposte::runtime {

// Values of one type keyed by property identifier, in the order first set. Materials and
// property blocks hold a handful of entries, so a flat list searched in order is the fastest
// store; Clear keeps the capacity so that a table refilled every frame stops allocating.
template <class T>
class PropertyTable {
public:
    // The value set for `id`, or nullptr. Valid until the table next changes.
    const T* Find(PropertyId id) const {
        auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                                  [id](const auto& entry) { return entry.first == id; });
        return found == m_Entries.end() ? nullptr : &found->second;
    }

    // Replaces the value of `id`, or appends it.
    void Set(PropertyId id, const T& value) {
        for (auto& entry : m_Entries) {
            if (entry.first == id) {
                entry.second = value;
                return;
            }
        }
        m_Entries.emplace_back(id, value);
    }

    bool IsEmpty() const { return m_Entries.empty(); }
    // Removes every entry, keeping the storage.
    void Clear() { m_Entries.clear(); }

private:
    std::vector<std::pair<PropertyId, T>> m_Entries;
};

}  // namespace riposte::runtime
