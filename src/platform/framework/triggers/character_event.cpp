/*
 * Turns a trigger's enable and disable into hooks that also receive a character, looked up through
 * m_Character.
 */
#include "platform/framework/triggers/character_event.h"

#include "platform/framework/characters/character_of.h"
#include "platform/framework/triggers/trigger.h"

namespace riposte::framework {

CharacterEvent::CharacterEvent() : m_Character(GetGameObjectPlayer::Create()) {}

void CharacterEvent::OnEnable(Trigger& trigger) {
    if (CharacterHost* character = Resolve(trigger)) OnEnable(trigger, *character);
}

// Nothing is remembered from OnEnable: if the getter now yields another character, that one gets
// the disable hook, though it never got the enable one.
void CharacterEvent::OnDisable(Trigger& trigger) {
    if (CharacterHost* character = Resolve(trigger)) OnDisable(trigger, *character);
}

void CharacterEvent::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Character", m_Character);
}

CharacterHost* CharacterEvent::Resolve(const Trigger& trigger) const {
    runtime::SceneObject& self = trigger.GetSceneObject();
    return CharacterOf(m_Character, ScriptArgs(&self, &self));
}

}  // namespace riposte::framework
