#pragma once

#include <memory>
#include <span>

#include "melee/skill/skill.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/state_machine/machine_state.h"

namespace riposte::framework {
class CharacterHost;
}

namespace riposte::melee {

class Attacks;
class CombatHub;

// Base of the four attack states of a stance's machine (Attacks): each is created once with its
// machine and entered again for every attack. Holds the two routines that turn a buffered press
// into a state change by matching it against the combo trees of the character's equipped melee
// weapons. Pinned.
class TAttackState : public framework::MachineState {
public:
    // The key under which the skill and reaction states register their gravity influence on
    // the character's motion driver.
    static constexpr int GRAVITY_INFLUENCE_KEY = 1;

    // The phase this state reports while it is current.
    virtual MeleePhase Phase() const = 0;
    // Ends the state when it may be cancelled now; true when it did (or had nothing to end).
    virtual bool TryToCancel() = 0;
    // Ends the state whatever it is doing.
    virtual void ForceCancel() = 0;

    // The machine that owns the state.
    Attacks& GetAttacks() const { return m_Attacks; }
    // The machine's skills, copied when the state was entered.
    const std::shared_ptr<Skill>& ChargeSkill() const { return m_ChargeSkill; }
    const std::shared_ptr<Skill>& ComboSkill() const { return m_ComboSkill; }
    // Now on the character's clock; 0 while the stance has no character.
    float CurrentTime() const;

protected:
    explicit TAttackState(Attacks& attacks) : m_Attacks(attacks) {}

    // Copies the machine's charge and combo skills.
    void WhenEnter(framework::StateMachine& machine) override;

    // The stance's character; nullptr when it has none.
    framework::CharacterHost* Character() const;
    // The stance's Recording(): the combat hub while a log records, else nullptr.
    CombatHub* Recording() const;

    // A pending charge press: consumed, then matched on each equipped melee weapon's tree in
    // order (as a follow-up of `previousComboId`); the first match holds its charge item. True
    // when the state changed; a press that matches nothing stays consumed.
    bool UpdateCharge(int previousComboId);
    // A pending execute press: consumed, then matched as the release of the held charge
    // `previousChargeId` on the running tree, else as a tap after `previousComboId` on each
    // equipped melee weapon's tree; a press that matches nothing ends the attack (idle). True
    // whenever a press was consumed.
    bool UpdateExecute(int previousChargeId, int previousComboId);
    // Reads both channels as the idle state and a cancellable recovery do: a queued charge
    // press first, then a queued execute press, each as a follow-up of the machine's ComboId.
    void UpdateInput();

private:
    // The character's equipped weapons in order; none while the stance has no character.
    std::span<const framework::EquippedWeapon> EquippedWeapons() const;

    Attacks& m_Attacks;
    std::shared_ptr<Skill> m_ChargeSkill;
    std::shared_ptr<Skill> m_ComboSkill;
};

}  // namespace riposte::melee
