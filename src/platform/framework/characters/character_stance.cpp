/*
 * Tracks whether a stance is enabled; an override that skips the base hook leaves IsEnabled
 * unchanged.
 */
#include "platform/framework/characters/character_stance.h"

namespace riposte::framework {

void CharacterStance::OnEnable(CharacterHost& /*character*/) { m_IsEnabled = true; }

void CharacterStance::OnDisable(CharacterHost& /*character*/) { m_IsEnabled = false; }

void CharacterStance::OnUpdate() {}

}  // namespace riposte::framework
