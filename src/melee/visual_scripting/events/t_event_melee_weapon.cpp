#include "melee/visual_scripting/events/t_event_melee_weapon.h"

#include "melee/weapon/melee_weapon.h"

namespace riposte::melee {

TEventMeleeWeapon::~TEventMeleeWeapon() { Unsubscribe(); }

void TEventMeleeWeapon::OnEnable(framework::Trigger& trigger, framework::CharacterHost& character) {
    Unsubscribe();
    m_CachedCharacter = &character;
    m_Trigger = &trigger;
    (character.GetCombat().*m_Source)().Subscribe(
        this, [this](const framework::Weapon& weapon, runtime::SceneObject*) { OnWeapon(weapon); });
}

void TEventMeleeWeapon::OnDisable(framework::Trigger& /*trigger*/,
                                  framework::CharacterHost& /*character*/) {
    Unsubscribe();
}

void TEventMeleeWeapon::OnWeapon(const framework::Weapon& weapon) {
    if (dynamic_cast<const MeleeWeapon*>(&weapon) == nullptr) return;
    framework::Trigger* trigger = m_Trigger.Get();
    framework::CharacterHost* character = m_CachedCharacter.Get();
    if (trigger == nullptr || character == nullptr || !trigger->IsActiveAndEnabled()) return;
    trigger->Execute(&character->GetSceneObject());
}

void TEventMeleeWeapon::Unsubscribe() {
    if (framework::CharacterHost* character = m_CachedCharacter.Get())
        (character->GetCombat().*m_Source)().Unsubscribe(this);
}

}  // namespace riposte::melee
