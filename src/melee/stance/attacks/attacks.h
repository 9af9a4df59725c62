#pragma once

#include <memory>

#include "melee/combos/charge_match.h"
#include "melee/combos/combo_tree.h"
#include "melee/skill/skill.h"
#include "melee/stance/attacks/states/attack_charge.h"
#include "melee/stance/attacks/states/attack_none.h"
#include "melee/stance/attacks/states/attack_reaction.h"
#include "melee/stance/attacks/states/attack_skill.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/framework/reactions/hit_input.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/state_machine/state_machine.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::melee {

class Input;
class MeleeStance;
class MeleeWeapon;

// The attack state machine of one melee stance: idle, charging, playing a skill and reacting,
// with the running attack's weapon, combo tree, items and skills. Created once by its stance
// and updated by it once per frame (in the character's late update). No state is current until
// the stance is first enabled. Every change completes before its request returns; while the
// stance has no character nothing changes. Pinned.
class Attacks final : public framework::StateMachine {
public:
    // Seconds after which the charge state stops its pose when no skill follows.
    static constexpr float MIN_CHARGE_DURATION = 0.2f;

    // The machine of `meleeStance`, reading `input`; no current state, nothing running.
    Attacks(MeleeStance& meleeStance, Input& input);

    MeleeStance& GetMeleeStance() const { return m_MeleeStance; }
    Input& GetInput() const { return m_Input; }

    // The running attack: its weapon and tree (none for a scripted skill), the held charge item
    // and the playing (while charging, the previous) item (-1 for none), and their skills.
    const std::shared_ptr<MeleeWeapon>& Weapon() const { return m_Weapon; }
    const ComboTree* Combos() const { return m_Combos; }
    int ChargeId() const { return m_ChargeId; }
    int ComboId() const { return m_ComboId; }
    const std::shared_ptr<Skill>& ChargeSkill() const { return m_ChargeSkill; }
    const std::shared_ptr<Skill>& ComboSkill() const { return m_ComboSkill; }
    // What the last ToReact asked for: the reaction (may be none), the hit and whether a
    // fallback reaction may be chosen.
    const std::shared_ptr<framework::ReactionAsset>& GetReactionAsset() const {
        return m_ReactionAsset;
    }
    const framework::HitInput& ReactionInput() const { return m_ReactionInput; }
    bool ReactionFallback() const { return m_ReactionFallback; }

    // The current state's phase; None without a current state.
    MeleePhase Phase() const;
    // Whether the current state reads the buffer now: idle, charging, or a skill in its
    // cancellable recovery.
    bool ReadsInput() const;

    // Idle: clears the running attack and aims at the primary target.
    void ToNone();
    // Holds the charge item of `match` on `combos` of `weapon` (the previous item kept).
    void ToCharge(std::shared_ptr<MeleeWeapon> weapon, const ComboTree* combos,
                  const ChargeMatch& match);
    // Plays item `comboId` of `combos` of `weapon`, aimed at the primary target.
    void ToSkill(std::shared_ptr<MeleeWeapon> weapon, const ComboTree* combos, int comboId);
    // Plays a scripted `skill` outside any combo, aimed at `target` (the primary target when
    // none).
    void ToSkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<Skill> skill,
                 runtime::SceneObject* target);
    // Reacts to a hit from `target` (may be none) with `reaction` (may be none) and `input`.
    void ToReact(runtime::SceneObject* target, std::shared_ptr<framework::ReactionAsset> reaction,
                 const framework::HitInput& input, bool canFallback);

    // The current state's TryToCancel; true without a current state.
    bool TryToCancel();
    // The current state's ForceCancel; nothing without a current state.
    void ForceCancel();
    // Lets the running skill strike again what it already struck; nothing in other states.
    void ResetHitsBuffer();

    // The states, for listeners of their events and for queries.
    const AttackNone& IdleState() const { return m_None; }
    AttackSkill& SkillState() { return m_Skill; }
    AttackReaction& ReactionState() { return m_Reaction; }

private:
    // The current state, or nullptr.
    TAttackState* CurrentAttack() const;
    // The skill of item `id` of `combos`; none without a tree or item.
    static std::shared_ptr<Skill> SkillOf(const ComboTree* combos, int id);
    // The character's primary target; none without a character.
    runtime::SceneObject* PrimaryTarget() const;
    // Sets the running attack's weapon, tree and items, and aims the stance's args at `target`;
    // false (nothing set) while the stance has no character.
    bool Prepare(std::shared_ptr<MeleeWeapon> weapon, const ComboTree* combos, int chargeId,
                 int comboId, runtime::SceneObject* target);

    MeleeStance& m_MeleeStance;
    Input& m_Input;
    std::shared_ptr<MeleeWeapon> m_Weapon;
    const ComboTree* m_Combos = nullptr;
    int m_ChargeId = ComboTree::NONE;
    int m_ComboId = ComboTree::NONE;
    std::shared_ptr<Skill> m_ChargeSkill;
    std::shared_ptr<Skill> m_ComboSkill;
    std::shared_ptr<framework::ReactionAsset> m_ReactionAsset;
    framework::HitInput m_ReactionInput;
    bool m_ReactionFallback = false;
    AttackNone m_None{*this};
    AttackSkill m_Skill{*this};
    AttackCharge m_Charge{*this};
    AttackReaction m_Reaction{*this};
};

}  // namespace riposte::melee
