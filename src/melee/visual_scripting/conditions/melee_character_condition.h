#pragma once

#include <string>

#include "melee/fwd.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/scripting/script_condition.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// Base of the melee conditions that test one character: the designer picks the character's
// scene object, read against the args of each check. When it yields none, or an object without
// a CharacterHost, the condition is false.
class MeleeCharacterCondition : public framework::ScriptCondition {
public:
    // "m_Character"; derived conditions visit their own fields after it.
    void Fields(runtime::FieldVisitor& visitor) override;

    // The scene object of the character tested.
    framework::SceneObjectGetter m_Character;

protected:
    // A condition on the character that `character` picks by default.
    explicit MeleeCharacterCondition(framework::SceneObjectGetter character)
        : m_Character(std::move(character)) {}

    // The character on the scene object m_Character yields for `args`, or nullptr.
    framework::CharacterHost* GetCharacter(const framework::ScriptArgs& args) const;
    // The character's melee stance, created on the first request.
    static MeleeStance& GetStance(framework::CharacterHost& character);
    // The text of m_Character, for summaries.
    std::string CharacterText() const { return m_Character.ToString(); }
};

}  // namespace riposte::melee
