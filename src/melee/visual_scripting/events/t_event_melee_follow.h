#pragma once

#include "melee/stance/melee_stance.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/triggers/character_event.h"
#include "platform/framework/triggers/trigger.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/events/subscription.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::melee {

// The part of a character whose events a melee event follows: its combat part or its melee
// stance (requested, so created on first use).
template <class Part>
Part& PartOf(framework::CharacterHost& character);
template <>
inline framework::Combat& PartOf(framework::CharacterHost& character) {
    return character.GetCombat();
}
template <>
inline MeleeStance& PartOf(framework::CharacterHost& character) {
    return character.GetCombat().GetStance<MeleeStance>();
}

// Base of the melee events that run their trigger, with the character's object as target, when
// an event of one part of the character is raised with arguments they accept. The character is
// the one resolved when the trigger is enabled; the event follows it until the trigger is
// disabled or the event is destroyed (never twice), and a disabled trigger never runs.
template <class Part, class... Args>
class TEventMeleeFollow : public framework::CharacterEvent {
protected:
    // Which event of the part is followed.
    using EventOf = runtime::Event<Args...>& (Part::*)();

    explicit TEventMeleeFollow(EventOf source) : m_Source(source) {}

    // Whether one raise of the event runs the trigger.
    virtual bool Accepts(Args... args) const = 0;

    // Remembers the character and the trigger and follows the part's event.
    void OnEnable(framework::Trigger& trigger, framework::CharacterHost& character) override {
        m_CachedCharacter = &character;
        m_Trigger = &trigger;
        // Replacing the subscription ends the one of a previous enable.
        m_Subscription = (PartOf<Part>(character).*m_Source)().Subscribe([this](Args... args) {
            if (Accepts(args...)) Fire();
        });
    }
    // Stops following the character remembered at enable.
    void OnDisable(framework::Trigger& /*trigger*/,
                   framework::CharacterHost& /*character*/) override {
        m_Subscription.Reset();
    }

private:
    void Fire() {
        framework::Trigger* trigger = m_Trigger.Get();
        framework::CharacterHost* character = m_CachedCharacter.Get();
        if (trigger == nullptr || character == nullptr || !trigger->IsActiveAndEnabled()) return;
        trigger->Execute(&character->GetSceneObject());
    }

    EventOf m_Source;
    runtime::Ref<framework::CharacterHost> m_CachedCharacter;
    runtime::Ref<framework::Trigger> m_Trigger;
    // Ends when the event is destroyed or disabled, or when the followed part goes.
    runtime::Subscription m_Subscription;
};

}  // namespace riposte::melee
