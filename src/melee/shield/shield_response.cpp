/*
 * Plays a defender's answer to a defended strike in a fixed order, reaction, then effect, then
 * instructions, each step passing over what it lacks without holding back the next.
 */
#include "melee/shield/shield_response.h"

#include "melee/skill/skill_effects.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::melee {

void TShieldResponse::Run(const framework::ScriptArgs& args, const framework::ShieldResult& result,
                          const framework::HitInput& input) const {
    // The reaction's result is dropped, so the effect and the instructions follow whatever it
    // returns.
    if (m_Reaction != nullptr) {
        if (auto* defender = args.ComponentFromSelf<framework::CharacterHost>()) {
            (void)m_Reaction->Run(*defender, args, input);
        }
    }
    runtime::SceneObject* self = args.Self();
    // Pooled like a skill's hit effect, and turned the same way along the strike.
    if (self != nullptr) {
        SkillEffects::SpawnEffect(self->GetWorld(), m_Effect.Get(args), result.point,
                                  input.direction);
    }
    // Outside the null check, so the instructions run even when args has no self.
    m_InstructionsList.Run(args);
}

void TShieldResponse::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Reaction", m_Reaction);
    visitor.Visit("m_Effect", m_Effect);
    visitor.Visit("m_InstructionsList", m_InstructionsList);
}

}  // namespace riposte::melee
