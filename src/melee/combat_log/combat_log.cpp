#include "melee/combat_log/combat_log.h"

#include "melee/combat_log/combat_hub.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {
namespace {

// Events a log has room for before its buffer first grows.
constexpr std::size_t INITIAL_CAPACITY = 256;

}  // namespace

CombatLog::CombatLog(runtime::World& world)
    : m_Hub(&world.Services().Get<CombatHub>()), m_Names(m_Hub->Names()) {
    m_Events.reserve(INITIAL_CAPACITY);
    m_Hub->Attach(*this);
}

CombatLog::~CombatLog() {
    if (m_Hub != nullptr) m_Hub->Detach(*this);
}

void CombatLog::Record(const CombatEvent& event) {
    m_Events.push_back(event);
    m_OnEvent.Invoke(event);
}

}  // namespace riposte::melee
