/*
 * Builds one strike event in two halves. The constructor stamps it and reads the defender's
 * defence and poise before the strike; Land reads them again and publishes through the HeldMoment.
 * The defender is kept by reference, so it must stay alive until Land.
 */
#include "melee/combat_log/strike_record.h"

#include "platform/framework/characters/character_host.h"
#include "platform/framework/combat/shield_interface.h"
#include "platform/runtime/core/errors.h"

namespace riposte::melee {

StrikeRecord::StrikeRecord(CombatHub* hub, const framework::CharacterHost& attacker,
                           const framework::CharacterHost& defender, const runtime::Asset& skill,
                           const glm::vec3& point)
    : m_Moment(hub), m_Defender(defender) {
    // The hold has already begun in the initializer list; without a hub no part of the event is
    // filled in.
    if (hub == nullptr) return;
    m_Event = hub->Stamp(CombatEventKind::Strike, attacker);
    m_Event.other = defender.GetSceneObject().GetInstanceID();
    m_Event.otherName = hub->Name(&defender.GetSceneObject());
    m_Event.skill = hub->Name(&skill);
    m_Event.point = point;
    const framework::Combat& combat = defender.GetCombat();
    if (const auto& shield = combat.GetGuard().Shield()) m_Event.shield = hub->Name(shield->Name());
    m_Event.defenceBefore = combat.GetGuard().Defense();
    m_Event.poiseBefore = combat.GetPoise().Current();
}

void StrikeRecord::Land(StrikeOutcome outcome) {
    // The moment gives up its hub on landing, so a second Land does nothing.
    if (m_Moment.Hub() == nullptr) return;
    m_Event.strike = outcome;
    m_Event.defenceAfter = m_Defender.GetCombat().GetGuard().Defense();
    m_Event.poiseAfter = m_Defender.GetCombat().GetPoise().Current();
    m_Moment.Land(m_Event);
}

void StrikeRecord::Land(framework::BlockOutcome defence) {
    switch (defence) {
        case framework::BlockOutcome::None:
            Land(StrikeOutcome::Hit);
            return;
        case framework::BlockOutcome::Block:
            Land(StrikeOutcome::Block);
            return;
        case framework::BlockOutcome::Parry:
            Land(StrikeOutcome::Parry);
            return;
        case framework::BlockOutcome::Break:
            Land(StrikeOutcome::Break);
            return;
    }
    // Reached only by a value outside the four cases, and thrown even without a hub, since the
    // switch runs before the hub is checked.
    runtime::ThrowOutOfRange("BlockOutcome", static_cast<long long>(defence));
}

}  // namespace riposte::melee
