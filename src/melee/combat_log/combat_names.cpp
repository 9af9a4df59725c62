/*
 * Interns texts: a NameId is the text's index in m_Names, so entries must never be removed or
 * reordered while events still hold ids.
 */
#include "melee/combat_log/combat_names.h"

namespace riposte::melee {

NameId CombatNames::Intern(std::string_view name) {
    if (const auto found = m_Ids.find(name); found != m_Ids.end()) return found->second;
    const auto id = static_cast<NameId>(m_Names.size());
    m_Names.emplace_back(name);
    m_Ids.emplace(m_Names.back(), id);
    return id;
}

std::string_view CombatNames::Name(NameId id) const {
    // The sign is tested before the cast, which would turn a negative id into a huge index.
    if (id < 0 || static_cast<std::size_t>(id) >= m_Names.size()) return {};
    return m_Names[static_cast<std::size_t>(id)];
}

}  // namespace riposte::melee
