/*
 * Turns buffered presses into attacks for the states built on it. Each routine consumes its press
 * first, searches the combo trees in the order the weapons are equipped, reports the result to the
 * combat hub while one records, and then asks the machine to change state. The change happens
 * inside the call, so a caller must treat its own run as possibly over afterwards. The skills
 * copied on entry keep a state working with what it started, whatever the machine selects later.
 */
#include "melee/stance/attacks/states/t_attack_state.h"

#include "melee/combat_log/combat_hub.h"
#include "melee/combos/combo_tree.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/input/input.h"
#include "melee/stance/melee_stance.h"
#include "melee/utilities/melee_clock.h"
#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {
namespace {

// The item `id` of `tree` when it exists and has a skill: the one kind of match that plays.
bool IsPlayable(const ComboTree& tree, int id) {
    const ComboItem* item = tree.Get(id);
    // An item without a skill counts as no match, so the search moves on to the next weapon
    // instead of entering a state with nothing to play.
    return item != nullptr && item->Skill() != nullptr;
}

}  // namespace

float TAttackState::CurrentTime() const {
    const framework::CharacterHost* character = Character();
    return character != nullptr ? MeleeTime(*character) : 0.0f;
}

void TAttackState::WhenEnter(framework::StateMachine& machine) {
    MachineState::WhenEnter(machine);
    // Copied as shared pointers, so the skills outlive any change of weapon or combo while the
    // state is running.
    m_ChargeSkill = m_Attacks.ChargeSkill();
    m_ComboSkill = m_Attacks.ComboSkill();
}

framework::CharacterHost* TAttackState::Character() const {
    return m_Attacks.GetMeleeStance().Character();
}

CombatHub* TAttackState::Recording() const { return m_Attacks.GetMeleeStance().Recording(); }

std::span<const framework::EquippedWeapon> TAttackState::EquippedWeapons() const {
    const framework::CharacterHost* character = Character();
    if (character == nullptr) return {};
    return character->GetCombat().EquippedWeapons();
}

bool TAttackState::UpdateCharge(int previousComboId) {
    Input& input = m_Attacks.GetInput();
    // Consumed before any matching, so a press that fits nothing is not tried again on the next
    // update.
    if (!input.ConsumeCharge()) return false;
    const framework::ScriptArgs& args = m_Attacks.GetMeleeStance().Args();
    for (const framework::EquippedWeapon& equipped : EquippedWeapons()) {
        // The cast gives null for equipment that is not a melee weapon, and such a weapon is
        // skipped like one without a tree.
        auto weapon = std::dynamic_pointer_cast<MeleeWeapon>(equipped.Asset());
        const ComboTree* tree = weapon != nullptr ? weapon->Combo() : nullptr;
        if (tree == nullptr) continue;
        const ChargeMatch match = tree->MatchCharge(previousComboId, input, args);
        if (match.ChargeId() != ComboTree::NONE && IsPlayable(*tree, match.ChargeId())) {
            if (CombatHub* hub = Recording()) {
                // Reported before the state change, while `weapon` still holds its pointer: the
                // call to ToCharge moves it away.
                hub->PressMatched(*Character(), input, PressChannel::Charge, weapon.get(), *tree,
                                  match.ChargeId());
            }
            m_Attacks.ToCharge(std::move(weapon), tree, match);
            return true;
        }
    }
    // A missed charge is only logged. The current attack goes on, unlike a missed execute, which
    // ends it.
    if (CombatHub* hub = Recording()) hub->ChargeMissed(*Character(), input, previousComboId, args);
    return false;
}

bool TAttackState::UpdateExecute(int previousChargeId, int previousComboId) {
    Input& input = m_Attacks.GetInput();
    float chargeDuration = 0.0f;
    if (!input.ConsumeExecute(chargeDuration)) return false;
    const framework::ScriptArgs& args = m_Attacks.GetMeleeStance().Args();
    // The release of a held charge is tried first, and only on the tree already running, because
    // the charge id has a meaning in that tree alone. ConsumeExecute has filled in how long the
    // press was held, which takes part in the match.
    if (const ComboTree* combos = m_Attacks.Combos(); combos != nullptr) {
        const int id = combos->MatchExecuteCharge(previousChargeId, input, chargeDuration, args);
        if (id != ComboTree::NONE && IsPlayable(*combos, id)) {
            if (CombatHub* hub = Recording()) {
                hub->PressMatched(*Character(), input, PressChannel::Execute,
                                  m_Attacks.Weapon().get(), *combos, id);
            }
            m_Attacks.ToSkill(m_Attacks.Weapon(), combos, id);
            return true;
        }
    }
    // No charge was released, so the press counts as a tap. The duration plays no part here, and
    // the first equipped weapon with a playable item wins.
    for (const framework::EquippedWeapon& equipped : EquippedWeapons()) {
        auto weapon = std::dynamic_pointer_cast<MeleeWeapon>(equipped.Asset());
        const ComboTree* tree = weapon != nullptr ? weapon->Combo() : nullptr;
        if (tree == nullptr) continue;
        const int id = tree->MatchExecuteTap(previousComboId, input, args);
        if (id != ComboTree::NONE && IsPlayable(*tree, id)) {
            if (CombatHub* hub = Recording()) {
                hub->PressMatched(*Character(), input, PressChannel::Execute, weapon.get(), *tree,
                                  id);
            }
            m_Attacks.ToSkill(std::move(weapon), tree, id);
            return true;
        }
    }
    if (CombatHub* hub = Recording()) {
        hub->ExecuteMissed(*Character(), input, m_Attacks.Combos(), previousChargeId,
                           previousComboId, chargeDuration, args);
    }
    // Logged first, then idle: the hub is given the running tree, which it must read before the
    // machine lets go of the attack.
    m_Attacks.ToNone();
    return true;
}

void TAttackState::UpdateInput() {
    const Input& input = m_Attacks.GetInput();
    if (input.HasChargeInQueue()) UpdateCharge(m_Attacks.ComboId());
    // The queue and the ComboId are read again after the charge routine, which may already have
    // changed the machine. A press and its release buffered together are thus handled in one
    // update, the release against the state the charge left.
    if (input.HasExecuteInQueue()) UpdateExecute(m_Attacks.ComboId(), m_Attacks.ComboId());
}

}  // namespace riposte::melee
