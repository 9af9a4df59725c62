#pragma once

#include <memory>

#include "platform/framework/combat/shield_records.h"
#include "platform/framework/reactions/hit_input.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/scripting/script_instructions.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// What a defender does for one outcome of a defended strike: a reaction, an effect at the
// contact point and a list of instructions, each optional. Part of a Shield asset (authored
// data, read-only at run time).
class TShieldResponse {
public:
    virtual ~TShieldResponse() = default;

    // Plays the response: the defender (args' self) runs the reaction, the effect is taken from
    // the object pools at the result's point turned along the strike, and the instructions start
    // with args (not awaited). Missing parts are skipped.
    void Run(const framework::ScriptArgs& args, const framework::ShieldResult& result,
             const framework::HitInput& input) const;

    // Authoring.
    void SetReaction(std::shared_ptr<framework::ReactionAsset> reaction) {
        m_Reaction = std::move(reaction);
    }
    void SetEffect(framework::ValueGetter<std::shared_ptr<runtime::ObjectTemplate>> effect) {
        m_Effect = std::move(effect);
    }
    framework::ScriptInstructions& Instructions() { return m_InstructionsList; }

    // "m_Reaction", "m_Effect", "m_InstructionsList".
    void Fields(runtime::FieldVisitor& visitor);

protected:
    TShieldResponse() = default;

private:
    std::shared_ptr<framework::ReactionAsset> m_Reaction;
    framework::ValueGetter<std::shared_ptr<runtime::ObjectTemplate>> m_Effect;
    framework::ScriptInstructions m_InstructionsList;
};

// The responses to a block, a parry and a break: distinct types so that editors can label them.
class ShieldResponseBlock final : public TShieldResponse {};
class ShieldResponseParry final : public TShieldResponse {};
class ShieldResponseBreak final : public TShieldResponse {};

}  // namespace riposte::melee
