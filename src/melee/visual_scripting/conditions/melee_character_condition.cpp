#include "melee/visual_scripting/conditions/melee_character_condition.h"

namespace riposte::melee {

void MeleeCharacterCondition::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Character", m_Character);
}

framework::CharacterHost* MeleeCharacterCondition::GetCharacter(
    const framework::ScriptArgs& args) const {
    runtime::SceneObject* object = m_Character.Get(args).Get();
    return object != nullptr ? object->GetComponent<framework::CharacterHost>() : nullptr;
}

}  // namespace riposte::melee
