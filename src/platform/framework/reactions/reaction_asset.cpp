#include "platform/framework/reactions/reaction_asset.h"

#include "platform/framework/animation/animation_configs.h"
#include "platform/framework/characters/character_host.h"

namespace riposte::framework {

bool ReactionAsset::CanRun(const CharacterHost& character, const ScriptArgs& /*args*/,
                           const HitInput& /*input*/) const {
    return m_Animation != nullptr && !character.IsDead();
}

ReactionResult ReactionAsset::Run(CharacterHost& character, const ScriptArgs& args,
                                  const HitInput& input) const {
    if (!CanRun(character, args, input)) return {};
    const GestureConfig config(0.0f, 0.0f, m_Speed, false, m_TransitionIn, m_TransitionOut);
    character.GetGestures().CrossFade(m_Animation, nullptr, BlendMode::Blend, config, true);
    // Asset shares ownership with every shared_ptr that holds it, also with the one a reader
    // made from an Asset pointer, so a loaded reaction reports itself as one built in code does.
    return {m_Animation->Length(), m_Speed, m_CancelTime, m_Gravity,
            std::static_pointer_cast<const ReactionAsset>(weak_from_this().lock())};
}

void ReactionAsset::Fields(runtime::FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("m_Animation", m_Animation);
    visitor.Visit("m_Speed", m_Speed);
    visitor.Visit("m_TransitionIn", m_TransitionIn);
    visitor.Visit("m_TransitionOut", m_TransitionOut);
    visitor.Visit("m_CancelTime", m_CancelTime);
    visitor.Visit("m_Gravity", m_Gravity);
}

}  // namespace riposte::framework
