/*
 * Tells whether a character's guard is up by resolving m_Character against the args on each call
 * and asking that character's combat state.
 */
#include "melee/properties/get_bool_melee_is_blocking.h"

#include <memory>

#include "platform/framework/characters/character_of.h"

namespace riposte::melee {

GetBoolMeleeIsBlocking::GetBoolMeleeIsBlocking()
    : m_Character(framework::GetGameObjectPlayer::Create()) {}

framework::ValueGetter<bool> GetBoolMeleeIsBlocking::Create() {
    return framework::ValueGetter<bool>(std::make_unique<GetBoolMeleeIsBlocking>());
}

bool GetBoolMeleeIsBlocking::Get(const framework::ScriptArgs& args) const {
    const framework::CharacterHost* character = framework::CharacterOf(m_Character, args);
    // The null test has to come first: && stops there, so an object without a character reads as
    // not blocking.
    return character != nullptr && character->GetCombat().GetGuard().IsRaised();
}

void GetBoolMeleeIsBlocking::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Character", m_Character);
}

}  // namespace riposte::melee
