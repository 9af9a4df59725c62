#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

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
    bool IsRecording() const { return m_AttachedCount > 0; }

    // A press consumed by an attack state that matched combo item `comboId` of `tree`
    // (`weapon`'s); for a charge channel the item is now held.
    void PressMatched(const framework::CharacterHost& who, const Input& input, PressChannel channel,
                      const runtime::Asset* weapon, const ComboTree& tree, int comboId);
    // A consumed charge press that matched nothing: the reason is found by looking at the
    // candidates the machine looked at (after `previousComboId` on each equipped weapon).
    void ChargeMissed(const framework::CharacterHost& who, const Input& input, int previousComboId,
                      const framework::ScriptArgs& args);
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
                    const runtime::Asset* skill, int comboId) {
        Item(CombatEventKind::SkillStart, who, weapon, skill, comboId);
    }
    // A run's first phase comes from None (its "no phase yet" reads None); no change, no event.
    void PhaseChange(const framework::CharacterHost& who, const runtime::Asset* skill,
                     MeleePhase from, MeleePhase to);
    // The event of a cancel asked in `phase` (published through a HeldMoment).
    CombatEvent CancelEvent(const framework::CharacterHost& who, MeleePhase phase, CancelMode mode,
                            bool succeeded);
    // The reaction state started (`started`) or stopped playing `reaction`, answering `from`.
    void Reaction(const framework::CharacterHost& who, const runtime::Asset* reaction,
                  const runtime::SceneObject* from, bool started);
    void Guard(const framework::CharacterHost& who, const runtime::Asset* shield, bool raised);
    void ChargeHold(const framework::CharacterHost& who, const runtime::Asset* weapon,
                    const runtime::Asset* skill, int comboId) {
        Item(CombatEventKind::ChargeHold, who, weapon, skill, comboId);
    }
    void ChargeRelease(const framework::CharacterHost& who, const runtime::Asset* skill,
                       float held);

    // Strikes and cancels are reported once their consequences have played (the defender's
    // reaction, a broken guard, a parried attacker's recoil, the charge a cancel ended), yet
    // come first in the stream: from Hold until the matching Land the hub keeps back every
    // other event, then publishes the landed one followed by them. Holds nest: an inner
    // moment lands ahead of the events held since it began, still behind the outer moment.
    // Hold returns where the moment's held events begin; HeldMoment pairs the calls.
    std::size_t Hold() {
        ++m_Holding;
        return m_Held.size();
    }
    void Land(const CombatEvent& event, std::size_t start);
    // Ends a hold without an event (an exception left the moment): its kept events go.
    void Abandon(std::size_t start);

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
    // True for the one hold whose end delivers: the outermost, outside a delivery of held ones.
    bool IsOutermost() const { return m_Holding == 1 && !m_Flushing; }
    void Publish(const CombatEvent& event);
    // An event of `kind` about combo item `comboId` (its weapon and skill).
    void Item(CombatEventKind kind, const framework::CharacterHost& who,
              const runtime::Asset* weapon, const runtime::Asset* skill, int comboId);
    void Deliver(const CombatEvent& event);
    // Ends one (possibly nested) delivery; the outermost drops the slots emptied meanwhile.
    void EndDelivery();
    void Press(const framework::CharacterHost& who, PressChannel channel, MeleeKey key,
               double pressTime, PressOutcome outcome, MeleePhase phase);

    runtime::World& m_World;
    std::shared_ptr<CombatNames> m_Names = std::make_shared<CombatNames>();
    // In attach order; a log detached during a delivery leaves an empty slot until it ends.
    std::vector<CombatLog*> m_Logs;
    std::size_t m_AttachedCount = 0;
    int m_Delivering = 0;
    bool m_HasDetached = false;
    int m_Holding = 0;
    bool m_Flushing = false;
    std::vector<CombatEvent> m_Held;
};

// One moment whose consequences the hub holds back until Land publishes it (see
// CombatHub::Hold); without Land (an exception) the kept events are dropped. Nothing without a
// hub.
class HeldMoment {
public:
    explicit HeldMoment(CombatHub* hub) : m_Hub(hub), m_Start(hub != nullptr ? hub->Hold() : 0) {}
    HeldMoment(const HeldMoment&) = delete;
    HeldMoment& operator=(const HeldMoment&) = delete;
    ~HeldMoment() {
        if (m_Hub != nullptr) m_Hub->Abandon(m_Start);
    }

    // The hub until Land; nullptr without one.
    CombatHub* Hub() const { return m_Hub; }
    void Land(const CombatEvent& event) {
        CombatHub* hub = m_Hub;
        m_Hub = nullptr;
        hub->Land(event, m_Start);
    }

private:
    CombatHub* m_Hub;
    std::size_t m_Start;
};

}  // namespace riposte::melee
