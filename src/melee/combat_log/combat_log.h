#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "melee/combat_log/combat_event.h"
#include "melee/combat_log/combat_names.h"
#include "platform/runtime/events/event.h"

namespace riposte::runtime {
class World;
}

namespace riposte::melee {

class CombatHub;

// Records, frame by frame and in order, the events of melee combat in one World: presses and
// what they did, skill starts, phase changes, cancels, strikes with their outcome and the
// defender's defence and poise, reactions, guards and charges (see CombatEvent). Attached on
// construction through the World's CombatHub; detached when destroyed. When the World goes
// first the log keeps its events and names and records nothing more. Events live in a reused
// buffer (Clear keeps its capacity), so recording allocates nothing in steady state; names are
// kept as text the first time they are seen. Pinned.
class CombatLog {
public:
    explicit CombatLog(runtime::World& world);
    CombatLog(const CombatLog&) = delete;
    CombatLog& operator=(const CombatLog&) = delete;
    ~CombatLog();

    // The events recorded since the last Clear, in order.
    std::span<const CombatEvent> Events() const { return m_Events; }
    // Forgets the events, keeping the buffer's capacity.
    void Clear() { m_Events.clear(); }
    // Raised for every event as it is recorded (after it joined Events).
    runtime::Event<const CombatEvent&>& OnEvent() { return m_OnEvent; }
    // False once the World has gone.
    bool IsAttached() const { return m_Hub != nullptr; }

    // The text of a name entry of an event; empty for NO_NAME.
    std::string_view Name(NameId id) const { return m_Names->Name(id); }

    // One readable line per event, e.g. "f12 t0.200 Hero press A execute -> combo 1 'Slash1'".
    std::string FormatLine(const CombatEvent& event) const;
    // One JSON object (a single line) with every field that applies to the event's kind.
    std::string FormatJson(const CombatEvent& event) const;

private:
    friend class CombatHub;
    // Called by the hub.
    void Record(const CombatEvent& event);
    void WorldGone() { m_Hub = nullptr; }

    CombatHub* m_Hub;
    std::shared_ptr<const CombatNames> m_Names;
    std::vector<CombatEvent> m_Events;
    runtime::Event<const CombatEvent&> m_OnEvent;
};

}  // namespace riposte::melee
