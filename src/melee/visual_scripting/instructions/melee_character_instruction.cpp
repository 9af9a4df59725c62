#include "melee/visual_scripting/instructions/melee_character_instruction.h"

namespace riposte::melee {

void MeleeCharacterInstruction::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Character", m_Character);
}

framework::CharacterHost* MeleeCharacterInstruction::GetCharacter(
    const framework::ScriptArgs& args) const {
    const runtime::SceneObject* object = m_Character.Get(args).Get();
    return object != nullptr ? object->GetComponent<framework::CharacterHost>() : nullptr;
}

}  // namespace riposte::melee
