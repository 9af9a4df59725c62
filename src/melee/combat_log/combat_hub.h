#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "melee/combat_log/combat_event.h"
#include "melee/combat_log/combat_names.h"
#include "melee/utilities/melee_vocabulary.h"

namespace riposte::runtime {
class Asset;
class SceneObject;
class World;
}  // namespace riposte::runtime

namespace riposte::framework {
class CharacterHost;
class ScriptArgs;
}  // namespace riposte::framework

namespace riposte::melee {

class CombatLog;
class ComboTree;
class Input;
class InputControl;

// The per-World meeting point of melee code and combat logs (`World::Services()`): melee code
// reports each moment here, and while at least one CombatLog is attached the hub turns it into a
// CombatEvent and hands it to every log; with none attached melee code does not call it
// (MeleeStance::Recording is the check). Each stance finds the hub once, when it is enabled.
// The hub outlives every scene object; when the World goes it tells its logs, which keep their
// events and names. Pinned.
class CombatHub {
public:
    explicit CombatHub(runtime::World& world);
    CombatHub(const CombatHub&) = delete;
    CombatHub& operator=(const CombatHub&) = delete;
    ~CombatHub();

    // True while a log is attached: the one check melee code makes before reporting.
    bool IsRecording() const { return !m_Logs.empty(); }

    // A press consumed by an attack state that matched combo item `comboId` of `tree`
    // (`weapon`'s); for a charge channel the item is now held.
    void PressMatched(const framework::CharacterHost& who, const Input& input,
                      PressChannel channel, const runtime::Asset* weapon, const ComboTree& tree,
                      int comboId);
    // A consumed charge press that matched nothing: the reason is found by looking at the
    // candidates the machine looked at (after `previousComboId` on each equipped weapon).
    void ChargeMissed(const framework::CharacterHost& who, const Input& input,
                      int previousComboId, const framework::ScriptArgs& args);
    // A consumed execute press that matched nothing: the release of `previousChargeId` on
    // `current` (may be none) with `chargeDuration`, then the taps after `previousComboId`.
    void ExecuteMissed(const framework::CharacterHost& who, const Input& input,
                       const ComboTree* current, int previousChargeId, int previousComboId,
                       float chargeDuration, const framework::ScriptArgs& args);
    // A press that left `control` without being consumed: `outcome` (Replaced, Cleared) while
    // it was still usable, else the window closed, Busy when the machine was in `phase`, which
    // reads no input (`reading` false).
    void PressLeft(const framework::CharacterHost& who, const InputControl& control,
                   PressChannel channel, PressOutcome outcome, MeleePhase phase, bool reading);

    void SkillStart(const framework::CharacterHost& who, const runtime::Asset* weapon,
                    const runtime::Asset* skill, int comboId);
    // A run's first phase comes from None (its "no phase yet" reads None); no change, no event.
    void PhaseChange(const framework::CharacterHost& who, const runtime::Asset* skill,
                     MeleePhase from, MeleePhase to);
    // A cancel asked in `phase`.
    void Cancel(const framework::CharacterHost& who, MeleePhase phase, CancelMode mode,
                bool succeeded);
    // The reaction state started (`started`) or stopped playing `reaction`, answering `from`.
    void Reaction(const framework::CharacterHost& who, const runtime::Asset* reaction,
                  const runtime::SceneObject* from, bool started);
    void Guard(const framework::CharacterHost& who, const runtime::Asset* shield, bool raised);
    void ChargeHold(const framework::CharacterHost& who, const runtime::Asset* weapon,
                    const runtime::Asset* skill, int comboId);
    void ChargeRelease(const framework::CharacterHost& who, const runtime::Asset* skill,
                       float held);

    // Strikes are reported once their consequences have played (the defender's reaction, a
    // broken guard, a parried attacker's recoil), yet come first in the stream: from Hold until
    // the matching Land the hub keeps back every other event, then publishes the strike
    // followed by them. Holds nest.
    void Hold() { ++m_Holding; }
    void Land(const CombatEvent& strike);
    // Ends a hold without a strike (an exception left the resolution): the kept events go.
    void Abandon();

    // A new event of `kind` about `who`, stamped with the frame and `who`'s clock.
    CombatEvent Stamp(CombatEventKind kind, const framework::CharacterHost& who);
    NameId Name(const runtime::Asset* asset);
    NameId Name(const runtime::SceneObject* object);
    NameId Name(std::string_view text) { return m_Names->Intern(text); }

    // Called by CombatLog.
    void Attach(CombatLog& log);
    void Detach(CombatLog& log);
    const std::shared_ptr<CombatNames>& Names() const { return m_Names; }

private:
    void Publish(const CombatEvent& event);
    void Deliver(const CombatEvent& event);
    void Press(const framework::CharacterHost& who, PressChannel channel, MeleeKey key,
               double pressTime, PressOutcome outcome, MeleePhase phase);

    runtime::World& m_World;
    std::shared_ptr<CombatNames> m_Names = std::make_shared<CombatNames>();
    std::vector<CombatLog*> m_Logs;
    int m_Holding = 0;
    bool m_Flushing = false;
    std::vector<CombatEvent> m_Held;
};

}  // namespace riposte::melee
