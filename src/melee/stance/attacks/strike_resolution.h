#pragma once

#include <cstdint>
#include <vector>

#include "melee/striker/io/strike_output.h"
#include "melee/striker/striker.h"
#include "platform/framework/triggers/trigger_command.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::framework {
class CharacterHost;
}

namespace riposte::runtime {
class Transform;
}

namespace riposte::melee {

class CancelMeleeSequence;
class CombatHub;
class Skill;

// The strike of one skill run: every update gathers what the run's strikers newly touched and
// resolves each object exactly once per run, as ignored (the skill cannot hit it, a dodge,
// invincibility), a hit on a prop or dead body that accepts hits, or a strike on a character
// that its guard turns into a hit, block, parry or break. Owns the run's hit list and the
// update's candidate list, both reused so that a strike allocates nothing once they have
// reached their peak size.
class StrikeResolution {
public:
    // The trigger command every struck object's triggers receive, before its outcome is
    // decided, with the attacker's object as the command's target.
    static constexpr int COMMAND_HIT = framework::TriggerCommand::IdOf("on-melee-hit");

    // Both lists are made with room for a usual strike's contacts, so that a run's first
    // strikes allocate nothing in play.
    StrikeResolution() {
        m_HitsBuffer.reserve(TStrikerShape::USUAL_CONTACTS);
        m_Candidates.reserve(TStrikerShape::USUAL_CONTACTS);
    }

    // Forgets the objects this run already struck, so they can be struck again.
    void ClearHits() { m_HitsBuffer.clear(); }
    // The instance ids of the objects this run resolved, in the order resolved.
    const std::vector<std::int64_t>& HitsBuffer() const { return m_HitsBuffer; }

    // One strike update of `attacker` playing `skill`: gathers what `strikers` newly touched,
    // then resolves each of them, stopping as soon as a resolution cancels `run`. While a combat
    // log records (`hub`), a strike on a character is reported.
    void Update(framework::CharacterHost& attacker, const Skill& skill,
                const std::vector<runtime::Ref<Striker>>& strikers, const CancelMeleeSequence& run,
                CombatHub* hub);

private:
    // Fills m_Candidates with the first contact of each object `strikers` touched in this
    // update, leaving out the attacker's own objects and those already resolved in this run.
    void GatherCandidates(const std::vector<runtime::Ref<Striker>>& strikers,
                          const runtime::Transform& attacker, int predictions);
    bool WasResolved(std::int64_t instanceId) const;

    std::vector<std::int64_t> m_HitsBuffer;
    // The objects of the current strike update.
    std::vector<StrikeOutput> m_Candidates;
};

}  // namespace riposte::melee
