#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "melee/combat_log/combat_event.h"

namespace riposte::melee {

// The names combat events refer to, each text kept once: an object's or asset's name is copied
// the first time it is seen, so events stay readable after the object is destroyed or the asset
// released. Shared by a World's CombatHub and its logs, so a log keeps it when the World goes.
class CombatNames {
public:
    // The entry holding `name`, added on first sight (the only allocation).
    NameId Intern(std::string_view name);
    // The text of `id`; empty for NO_NAME or an unknown id.
    std::string_view Name(NameId id) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    std::vector<std::string> m_Names;
    std::unordered_map<std::string, NameId, Hash, std::equal_to<>> m_Ids;
};

}  // namespace riposte::melee
