/*
 * Connects a character's input buffer with its attack machine. Presses wait in the buffer until an
 * attack state consumes them; the buffer's use event then returns through the subscriptions made
 * in OnEnable and is raised again as the stance's own event. Scripted skills, reactions and
 * cancels go straight to the machine, and starting a skill or completing a cancel also empties the
 * buffer.
 */
#include "melee/stance/melee_stance.h"

#include <utility>

#include "melee/skill/skill.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {

// m_Input is declared before m_Attacks, so the buffer is constructed before the machine receives
// it and destroyed after the machine.
MeleeStance::MeleeStance() : m_Input(*this), m_Attacks(std::make_unique<Attacks>(*this, m_Input)) {}

void MeleeStance::ResetHitsBuffer() { m_Attacks->ResetHitsBuffer(); }

MeleePhase MeleeStance::CurrentPhase() const { return m_Attacks->Phase(); }

// Defined here, where the attack machine is a complete type.
MeleeStance::~MeleeStance() = default;

void MeleeStance::OnEnable(framework::CharacterHost& character) {
    // Without this check a repeated enable would cancel the running attack and drop buffered
    // presses.
    if (IsEnabled()) return;
    CharacterStance::OnEnable(character);
    SetCharacter(&character);
    if (m_Hub == nullptr) m_Hub = &character.GetWorld().Services().Get<CombatHub>();
    if (!m_HasArgs) {
        m_Args = framework::ScriptArgs(&character.GetSceneObject(),
                                       character.GetCombat().PrimaryTarget());
        m_HasArgs = true;
    }
    m_Attacks->ForceCancel();
    m_Attacks->ToNone();
    m_Input.Cancel();
    // Subscribing comes after the reset above, so a target change or consumption raised during it
    // reaches no handler. The handlers capture this, so the subscriptions must not outlive the
    // stance.
    m_TargetChanges = character.GetCombat().EventChangeTarget().Subscribe(
        [this](runtime::SceneObject* target) { OnChangeTarget(target); });
    m_UseCharge = m_Input.EventUseCharge().Subscribe([this](MeleeKey key) { OnInputCharge(key); });
    m_UseExecute =
        m_Input.EventUseExecute().Subscribe([this](MeleeKey key) { OnInputExecute(key); });
}

void MeleeStance::OnUpdate() {
    // Runs before the machine's update, while an expired press is still stored and no state has
    // consumed or cleared it.
    if (Recording() != nullptr) m_Input.ReportExpired();
    m_Attacks->Update();
}

CombatHub* MeleeStance::RecordingOf(const framework::CharacterHost& character) {
    const auto* stance = dynamic_cast<const MeleeStance*>(character.GetCombat().FindStance(ID));
    return stance != nullptr ? stance->Recording() : nullptr;
}

void MeleeStance::OnDisable(framework::CharacterHost& character) {
    CharacterStance::OnDisable(character);
    m_TargetChanges.Reset();
    m_UseCharge.Reset();
    m_UseExecute.Reset();
}

void MeleeStance::PlaySkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<Skill> skill,
                            runtime::SceneObject* target) {
    m_Attacks->ToSkill(std::move(weapon), std::move(skill), target);
    m_Input.Cancel();
}

void MeleeStance::PlayReaction(runtime::SceneObject* from, const framework::HitInput& input,
                               std::shared_ptr<framework::ReactionAsset> withReaction,
                               bool canFallback) {
    m_Attacks->ToReact(from, std::move(withReaction), input, canFallback);
}

void MeleeStance::ForceCancel() {
    HeldMoment moment(Recording());
    // Read before the cancel, since the machine may be in another phase afterwards and the event
    // carries the phase that was interrupted.
    const MeleePhase phase = CurrentPhase();
    m_Attacks->ForceCancel();
    if (CombatHub* hub = moment.Hub()) {
        moment.Land(hub->CancelEvent(*Character(), phase, CancelMode::Forced, true));
    }
    m_Input.Cancel();
}

void MeleeStance::TryToCancel() {
    HeldMoment moment(Recording());
    const MeleePhase phase = CurrentPhase();
    const bool ok = m_Attacks->TryToCancel();
    m_LastCancelSuccessful = ok;
    if (CombatHub* hub = moment.Hub()) {
        moment.Land(hub->CancelEvent(*Character(), phase, CancelMode::Tried, ok));
    }
    // A refused cancel leaves buffered presses in place, so the attack that goes on can still
    // consume them.
    if (ok) m_Input.Cancel();
}

void MeleeStance::Hit(framework::CharacterHost& attacker, const framework::HitInput& input,
                      const Skill& skill) {
    if (skill.IsSynced()) return;
    framework::CharacterHost* character = Character();
    if (character == nullptr) return;
    // The struck character is self and the attacker is the target when the skill's poise damage is
    // evaluated.
    const framework::ScriptArgs args(&character->GetSceneObject(), &attacker.GetSceneObject());
    constexpr MeleePhaseMask MID_SKILL =
        MeleePhaseMask::Anticipation | MeleePhaseMask::Strike | MeleePhaseMask::Recovery;
    // In these three phases an unbroken poise absorbs the hit and no reaction starts. In any other
    // phase the poise is not damaged and the character reacts at once.
    if (IsPhaseInMask(CurrentPhase(), MID_SKILL)) {
        const bool broken = character->GetCombat().GetPoise().Damage(skill.GetPoiseDamage(args));
        if (!broken) return;
    }
    // No reaction is named, so fallback is allowed and the reaction state may choose one.
    m_Attacks->ToReact(&attacker.GetSceneObject(), nullptr, input, true);
}

void MeleeStance::OnChangeTarget(runtime::SceneObject* newTarget) {
    if (m_HasArgs) m_Args.ChangeTarget(newTarget);
}

}  // namespace riposte::melee
