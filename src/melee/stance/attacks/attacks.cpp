/*
 * Moves one stance between idle, charge, skill and reaction by filling a shared record of the
 * attack and then switching state. Each request goes through Prepare, which stores weapon, tree
 * and item ids and re-aims the stance; the skills follow, and Change comes last because the states
 * read this record as they enter and leave. Without a character Prepare refuses, and the request
 * ends with the running state untouched.
 */
#include "melee/stance/attacks/attacks.h"

#include <utility>

#include "melee/stance/melee_stance.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"

namespace riposte::melee {

Attacks::Attacks(MeleeStance& meleeStance, Input& input)
    : m_MeleeStance(meleeStance), m_Input(input) {}

// A dynamic_cast of a null pointer yields null, so this returns null while no state is current;
// callers test for that or compare the result with a state's address.
TAttackState* Attacks::CurrentAttack() const { return dynamic_cast<TAttackState*>(Current()); }

MeleePhase Attacks::Phase() const {
    const TAttackState* state = CurrentAttack();
    return state != nullptr ? state->Phase() : MeleePhase::None;
}

bool Attacks::ReadsInput() const {
    const TAttackState* state = CurrentAttack();
    // Compares addresses, so without a current state no test matches and the answer is false.
    if (state == &m_None || state == &m_Charge) return true;
    return state == &m_Skill && m_Skill.Phase() == MeleePhase::Recovery && m_Skill.CanCancel();
}

std::shared_ptr<Skill> Attacks::SkillOf(const ComboTree* combos, int id) {
    const ComboItem* item = combos != nullptr ? combos->Get(id) : nullptr;
    return item != nullptr ? item->Skill() : nullptr;
}

runtime::SceneObject* Attacks::PrimaryTarget() const {
    const framework::CharacterHost* character = m_MeleeStance.Character();
    return character != nullptr ? character->GetCombat().PrimaryTarget() : nullptr;
}

bool Attacks::Prepare(std::shared_ptr<MeleeWeapon> weapon, const ComboTree* combos, int chargeId,
                      int comboId, runtime::SceneObject* target) {
    // Tested before the first assignment, so a refused request leaves the old record whole. The
    // tree is kept as a raw pointer that owns nothing, so it must outlive the attack using it.
    if (m_MeleeStance.Character() == nullptr) return false;
    m_Weapon = std::move(weapon);
    m_Combos = combos;
    m_ChargeId = chargeId;
    m_ComboId = comboId;
    m_MeleeStance.OnChangeTarget(target);
    return true;
}

void Attacks::ToNone() {
    if (!Prepare(nullptr, nullptr, ComboTree::NONE, ComboTree::NONE, PrimaryTarget())) return;
    m_ChargeSkill = nullptr;
    m_ComboSkill = nullptr;
    Change(m_None);
}

void Attacks::ToCharge(std::shared_ptr<MeleeWeapon> weapon, const ComboTree* combos,
                       const ChargeMatch& match) {
    if (!Prepare(std::move(weapon), combos, match.ChargeId(), match.PreviousComboId(),
                 PrimaryTarget())) {
        return;
    }
    // Both lookups use the ids Prepare has just stored, so they must follow it.
    m_ChargeSkill = SkillOf(combos, m_ChargeId);
    m_ComboSkill = SkillOf(combos, m_ComboId);
    Change(m_Charge);
}

void Attacks::ToSkill(std::shared_ptr<MeleeWeapon> weapon, const ComboTree* combos, int comboId) {
    if (!Prepare(std::move(weapon), combos, ComboTree::NONE, comboId, PrimaryTarget())) return;
    m_ChargeSkill = nullptr;
    m_ComboSkill = SkillOf(combos, comboId);
    Change(m_Skill);
}

void Attacks::ToSkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<Skill> skill,
                      runtime::SceneObject* target) {
    runtime::SceneObject* aim = target != nullptr ? target : PrimaryTarget();
    if (!Prepare(std::move(weapon), nullptr, ComboTree::NONE, ComboTree::NONE, aim)) return;
    m_ChargeSkill = nullptr;
    m_ComboSkill = std::move(skill);
    Change(m_Skill);
}

void Attacks::ToReact(runtime::SceneObject* target,
                      std::shared_ptr<framework::ReactionAsset> reaction,
                      const framework::HitInput& input, bool canFallback) {
    // The target is handed on as given: null stays null here, while the scripted ToSkill falls
    // back to the primary target.
    if (!Prepare(nullptr, nullptr, ComboTree::NONE, ComboTree::NONE, target)) return;
    m_ChargeSkill = nullptr;
    m_ComboSkill = nullptr;
    m_ReactionAsset = std::move(reaction);
    m_ReactionInput = input;
    m_ReactionFallback = canFallback;
    Change(m_Reaction);
}

bool Attacks::TryToCancel() {
    TAttackState* state = CurrentAttack();
    return state != nullptr ? state->TryToCancel() : true;
}

void Attacks::ForceCancel() {
    if (TAttackState* state = CurrentAttack()) state->ForceCancel();
}

void Attacks::ResetHitsBuffer() {
    if (CurrentAttack() == &m_Skill) m_Skill.ClearHits();
}

}  // namespace riposte::melee
