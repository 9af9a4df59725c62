#pragma once

#include <glm/vec3.hpp>

#include "melee/combat_log/combat_event.h"
#include "melee/combat_log/combat_hub.h"
#include "platform/framework/combat/shield_records.h"

namespace riposte::runtime {
class Asset;
}

namespace riposte::framework {
class CharacterHost;
}

namespace riposte::melee {

// One strike on a character, as a combat log records it: made before the strike is resolved,
// it takes the defender's defence points and poise and holds the hub's other events; Land
// reads them again and publishes the strike ahead of its consequences. Without Land (an
// exception left the resolution) the held events are dropped. Nothing without a hub.
class StrikeRecord {
public:
    StrikeRecord(CombatHub* hub, const framework::CharacterHost& attacker,
                 const framework::CharacterHost& defender, const runtime::Asset& skill,
                 const glm::vec3& point);
    void Land(StrikeOutcome outcome);
    // The outcome of a guard's evaluation: None is a Hit.
    void Land(framework::BlockOutcome defence);

private:
    HeldMoment m_Moment;
    const framework::CharacterHost& m_Defender;
    CombatEvent m_Event;
};

}  // namespace riposte::melee
