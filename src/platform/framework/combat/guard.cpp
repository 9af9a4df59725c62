/*
 * Keeps the character's shield, its raised state and the defence pool that the shield sizes and
 * refills, and settles strikes through that shield. ChooseShield sets m_Shield, which raising,
 * lowering, updating and evaluating then rely on. Evaluate stamps the strike time, and Update
 * holds back recovery until the shield's cooldown has passed since that stamp. Pool changes go
 * through SetDefense, which clamps them and raises the event.
 */
#include "platform/framework/combat/guard.h"

#include <algorithm>
#include <utility>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/combat/weapon.h"
#include "platform/runtime/core/errors.h"

namespace riposte::framework {

namespace {

// The pool's numbers are the character's own: self and target are both its object.
ScriptArgs OwnArgs(const CharacterHost& character) {
    return ScriptArgs(&character.GetSceneObject(), &character.GetSceneObject());
}

}  // namespace

void Guard::ChooseShield(std::span<const EquippedWeapon> weapons) {
    std::shared_ptr<const IShield> chosen;
    for (const EquippedWeapon& entry : weapons) {
        std::shared_ptr<const IShield> shield = entry.Asset()->GetShield();
        if (shield == nullptr || shield->Priority() < 0) continue;
        // The strict comparison lets the earlier weapon win a tie: priorities 1, 3, 3 choose the
        // second.
        if (chosen == nullptr || shield->Priority() > chosen->Priority())
            chosen = std::move(shield);
    }
    // Keeping the same shield leaves the pool as it is, so equipping an unrelated weapon does not
    // refill it.
    if (chosen == m_Shield) return;

    // Must come before the swap, so that OnLower reaches the shield that was raised.
    Lower();
    m_Shield = std::move(chosen);
    // A newly chosen shield starts with a full pool; without one the pool is empty.
    m_MaxDefense =
        m_Shield != nullptr ? std::max(m_Shield->GetDefense(OwnArgs(m_Character)), 0.0f) : 0.0f;
    SetDefense(m_MaxDefense);
}

bool Guard::Raise() {
    if (m_Character.IsBusy() || m_IsRaised || m_Shield == nullptr) return false;
    m_IsRaised = true;
    m_RaiseTime = m_Character.CurrentTime();
    // Held for the call: the pose may run code that unequips the shield's weapon.
    const std::shared_ptr<const IShield> shield = m_Shield;
    shield->OnRaise(m_Character);
    return true;
}

void Guard::Lower() {
    if (!m_IsRaised) return;
    // Cleared before the hook, so a nested Lower returns at once.
    m_IsRaised = false;
    if (const std::shared_ptr<const IShield> shield = m_Shield) shield->OnLower(m_Character);
}

void Guard::SetDefense(float value) {
    // NaN fails both comparisons and becomes 0.
    const float kept = value > 0.0f ? std::min(value, m_MaxDefense) : 0.0f;
    if (kept == m_Defense) return;
    m_Defense = kept;
    m_EventDefenseChange.Invoke(m_Defense);
}

void Guard::Update(float deltaTime) {
    if (m_Shield == nullptr) {
        m_MaxDefense = 0.0f;
        SetDefense(0.0f);
        return;
    }
    const ScriptArgs args = OwnArgs(m_Character);
    // Read again each frame, so the limit follows changes in the character's numbers.
    m_MaxDefense = std::max(m_Shield->GetDefense(args), 0.0f);
    const double sinceStrike = m_Character.CurrentTime() - m_LastStrikeTime;
    const bool regenerates = sinceStrike >= static_cast<double>(m_Shield->GetCooldown(args));
    // A pool of 40 with recovery 5 over 0.1 seconds becomes 40.5. During the cooldown the
    // unchanged pool is still passed, which trims it if the maximum fell.
    SetDefense(regenerates ? m_Defense + m_Shield->GetRecovery(args) * deltaTime : m_Defense);
}

Guard::Evaluation Guard::Evaluate(const ShieldQuery& query, const ScriptArgs& args, bool canBlock,
                                  bool canParry) {
    // Held for the call: the shield's test may run code that unequips its weapon.
    const std::shared_ptr<const IShield> shield = m_Shield;
    if (shield == nullptr) return {};

    const double now = m_Character.CurrentTime();
    // Stamped before the outcome is known, so even a strike that ends as None restarts the
    // cooldown.
    m_LastStrikeTime = now;
    ShieldResult result = shield->CanDefend(m_Character, args, query);
    if ((result.type == BlockOutcome::Block && !canBlock) ||
        (result.type == BlockOutcome::Parry && !canParry)) {
        // A refused block or parry counts as a break, so only the break time is stamped below.
        result.type = BlockOutcome::Break;
    }

    switch (result.type) {
        case BlockOutcome::None:
            return {nullptr, result};
        case BlockOutcome::Block:
            m_LastBlockTime = now;
            break;
        case BlockOutcome::Parry:
            m_LastParryTime = now;
            break;
        case BlockOutcome::Break:
            m_LastBreakTime = now;
            break;
        default:
            runtime::ThrowOutOfRange("BlockOutcome", static_cast<long long>(result.type));
    }
    return {shield, result};
}

}  // namespace riposte::framework
