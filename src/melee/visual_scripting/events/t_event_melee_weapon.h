#pragma once

#include "platform/framework/characters/character_host.h"
#include "platform/framework/combat/weapon.h"
#include "platform/framework/triggers/character_event.h"
#include "platform/framework/triggers/trigger.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::melee {

// Base of the events that run their trigger when the character equips or unequips a melee
// weapon, with the character's object as target; other weapons are ignored. The character is
// the one resolved when the trigger is enabled; the event follows it until the trigger is
// disabled or the event is destroyed, and a disabled trigger never runs.
class TEventMeleeWeapon : public framework::CharacterEvent {
public:
    ~TEventMeleeWeapon() override;

protected:
    // The combat part's event followed: EventEquip or EventUnequip.
    using WeaponEvent = runtime::Event<const framework::Weapon&, runtime::SceneObject*>;
    using WeaponEventOf = WeaponEvent& (framework::Combat::*)();

    // An event that follows `source` of the character's combat part.
    explicit TEventMeleeWeapon(WeaponEventOf source) : m_Source(source) {}

    // Remembers the character and the trigger and follows the character's weapon event (never
    // twice).
    void OnEnable(framework::Trigger& trigger, framework::CharacterHost& character) override;
    // Stops following the character remembered at enable.
    void OnDisable(framework::Trigger& trigger, framework::CharacterHost& character) override;

private:
    void OnWeapon(const framework::Weapon& weapon);
    void Unsubscribe();

    WeaponEventOf m_Source;
    runtime::Ref<framework::CharacterHost> m_CachedCharacter;
    runtime::Ref<framework::Trigger> m_Trigger;
};

}  // namespace riposte::melee
