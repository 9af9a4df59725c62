#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "melee/skill/melee_reaction.h"
#include "melee/visual_scripting/instructions/melee_character_instruction.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// "Play Melee Reaction": makes the character m_Character picks react as if struck by
// m_Attacker; nothing without a reaction or a character.
class InstructionMeleeReact final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Play Melee Reaction";
    static constexpr std::string_view CATEGORY = "Melee/Skills/Play Melee Reaction";
    static constexpr std::string_view DESCRIPTION = "Plays a Melee Reaction on a Character";

    // No attacker and no reaction, a constant backward direction (0, 0, -1) and force 0.
    InstructionMeleeReact();

    // The stance's PlayReaction(attacker, {direction, force}, m_Reaction, fallback allowed),
    // each getter read against args: when the reaction cannot run, the character's fallback
    // reaction may play instead. Ends at once.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "React {character} with {reaction}", the reaction's name split into words ("(none)"
    // without one).
    std::string GetTitle() const override;
    // m_Character, m_Attacker, m_Reaction, m_Direction, m_Force.
    void Fields(runtime::FieldVisitor& visitor) override;

    // Who the hit comes from (may be none).
    framework::SceneObjectGetter m_Attacker;
    // The reaction to play; none by default.
    std::shared_ptr<MeleeReaction> m_Reaction;
    // The strike's direction in the reacting character's frame, and its power.
    framework::ValueGetter<glm::vec3> m_Direction;
    framework::ValueGetter<double> m_Force;
};

}  // namespace riposte::melee
