#include "melee/visual_scripting/events/t_event_melee_input.h"

namespace riposte::melee {
namespace {

MeleeStance& StanceOf(framework::CharacterHost& character) {
    return character.GetCombat().GetStance<MeleeStance>();
}

}  // namespace

TEventMeleeInput::~TEventMeleeInput() { Unsubscribe(); }

void TEventMeleeInput::Fields(runtime::FieldVisitor& visitor) {
    CharacterEvent::Fields(visitor);
    visitor.Visit("m_Key", m_Key);
}

void TEventMeleeInput::OnEnable(framework::Trigger& trigger, framework::CharacterHost& character) {
    Unsubscribe();
    m_CachedCharacter = &character;
    m_Trigger = &trigger;
    (StanceOf(character).*m_Source)().Subscribe(this, [this](MeleeKey key) { OnInput(key); });
}

void TEventMeleeInput::OnDisable(framework::Trigger& /*trigger*/,
                                 framework::CharacterHost& /*character*/) {
    Unsubscribe();
}

void TEventMeleeInput::OnInput(MeleeKey key) {
    if (key != m_Key) return;
    framework::Trigger* trigger = m_Trigger.Get();
    framework::CharacterHost* character = m_CachedCharacter.Get();
    if (trigger == nullptr || character == nullptr || !trigger->IsActiveAndEnabled()) return;
    trigger->Execute(&character->GetSceneObject());
}

// The stance already exists: it was requested when the subscription was made.
void TEventMeleeInput::Unsubscribe() {
    if (framework::CharacterHost* character = m_CachedCharacter.Get())
        (StanceOf(*character).*m_Source)().Unsubscribe(this);
}

}  // namespace riposte::melee
