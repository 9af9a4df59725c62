/*
 * Turns the gap between a character and its primary combat target into a scaled offset, worked out
 * from both transforms on each Get. The result is a displacement, neither a unit vector nor a
 * world position.
 */
#include "melee/properties/get_direction_melee_character_target.h"

#include <memory>

#include "platform/framework/characters/character_of.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::melee {

GetDirectionMeleeCharacterTarget::GetDirectionMeleeCharacterTarget()
    : m_Character(framework::GetGameObjectPlayer::Create()) {}

framework::ValueGetter<glm::vec3> GetDirectionMeleeCharacterTarget::Create() {
    return framework::ValueGetter<glm::vec3>(std::make_unique<GetDirectionMeleeCharacterTarget>());
}

glm::vec3 GetDirectionMeleeCharacterTarget::Get(const framework::ScriptArgs& args) const {
    const framework::CharacterHost* character = framework::CharacterOf(m_Character, args);
    if (character == nullptr) return glm::vec3(0.0f);
    const runtime::SceneObject* target = character->GetCombat().PrimaryTarget();
    if (target == nullptr) return glm::vec3(0.0f);
    // Target minus character, so the vector points at the target: from (1, 0, 0) to (5, 0, 2) it
    // is (4, 0, 2).
    const glm::vec3 offset =
        target->GetTransform().Position() - character->GetTransform().Position();
    // The clamp acts on use and leaves m_Ratio as it was set: 0.5 turns (4, 0, 2) into (2, 0, 1),
    // and 1.5 counts as 1.
    return offset * runtime::Clamp01(m_Ratio);
}

void GetDirectionMeleeCharacterTarget::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Character", m_Character);
    visitor.Visit("m_Ratio", m_Ratio);
}

}  // namespace riposte::melee
