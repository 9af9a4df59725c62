#pragma once

#include <memory>

#include "platform/framework/reactions/hit_input.h"
#include "platform/framework/reactions/reaction_result.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

class CharacterHost;

// A hit reaction: an animation a struck character plays on its gesture layer, with its speed,
// fades, cancel time and gravity. A data asset shared through std::shared_ptr and read-only at
// run time; it must be owned by a shared_ptr for its runs to report it (Reaction()).
class ReactionAsset : public runtime::Asset {
public:
    // True when the reaction can play on `character` for `args` and `input`: it has an
    // animation and the character is not dead.
    virtual bool CanRun(const CharacterHost& character, const ScriptArgs& args,
                        const HitInput& input) const;
    // Plays the animation on the character's gesture layer, stopping the gestures already
    // playing, and reports it; the empty result when it cannot run.
    virtual ReactionResult Run(CharacterHost& character, const ScriptArgs& args,
                               const HitInput& input) const;

    // Seconds of blend-out when the reaction ends; the reaction state ends that long before the
    // animation does.
    float TransitionOut() const { return m_TransitionOut; }

    // Authoring.
    void SetAnimation(std::shared_ptr<runtime::AnimationClip> animation) {
        m_Animation = std::move(animation);
    }
    void SetSpeed(float speed) { m_Speed = speed; }
    void SetTransitionOut(float seconds) { m_TransitionOut = seconds; }
    void SetCancelTime(float seconds) { m_CancelTime = seconds; }
    void SetGravity(float gravity) { m_Gravity = gravity; }

    // The asset's name, then "m_Animation", "m_Speed", "m_TransitionIn", "m_TransitionOut",
    // "m_CancelTime", "m_Gravity".
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    std::shared_ptr<runtime::AnimationClip> m_Animation;
    float m_Speed = 1.0f;
    float m_TransitionIn = 0.1f;
    float m_TransitionOut = 0.25f;
    float m_CancelTime = 0.0f;
    float m_Gravity = 1.0f;
};

}  // namespace riposte::framework
