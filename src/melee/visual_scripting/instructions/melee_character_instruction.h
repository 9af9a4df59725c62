#pragma once

#include <string>

#include "melee/fwd.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/scripting/script_instruction.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// Base of the melee instructions that act on one character: the designer picks the character's
// scene object (the player by default), read against the args of each run. When it yields none,
// or an object without a CharacterHost, the instruction does nothing and ends at once.
class MeleeCharacterInstruction : public framework::ScriptInstruction {
public:
    // "m_Character"; derived instructions visit their own fields after it.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The scene object of the character acted on.
    framework::SceneObjectGetter m_Character = framework::GetGameObjectPlayer::Create();

protected:
    // The character on the scene object m_Character yields for `args`, or nullptr.
    framework::CharacterHost* GetCharacter(const framework::ScriptArgs& args) const;
    // The character's melee stance, created on the first request.
    static MeleeStance& GetStance(framework::CharacterHost& character);
    // The text of m_Character, for titles.
    std::string CharacterText() const { return m_Character.ToString(); }
};

}  // namespace riposte::melee
