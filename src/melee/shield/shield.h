#pragma once

#include <string>
#include <utility>

#include "melee/shield/shield_response.h"
#include "platform/framework/animation/state_data.h"
#include "platform/framework/combat/shield_interface.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// A shield: while a character's guard is raised it parries strikes that arrive soon after the
// raise, blocks others inside its arc at the cost of defence points and breaks when the points
// run out; it plays the defender's response to each outcome and poses the guard. A data asset
// shared through std::shared_ptr and read-only at run time; the guard's state lives in the
// defender's combat part. The setters are its authoring interface.
class Shield final : public runtime::Asset, public framework::IShield {
public:
    // Priority 1, an arc of 180 degrees, parry time 0.25 s, 10 points, cooldown 1 s, recovery 1
    // point per second, an empty guard pose on layer 7 at speed 1, fades 0.1 s in and 0.25 s
    // out, empty responses.
    Shield();

    int Priority() const override { return m_Priority; }
    const std::string& Name() const override { return runtime::Asset::Name(); }
    float GetDefense(const framework::ScriptArgs& args) const override;
    float GetCooldown(const framework::ScriptArgs& args) const override;
    float GetRecovery(const framework::ScriptArgs& args) const override;
    float GetAngle(const framework::ScriptArgs& args) const override;
    // Seconds after the raise during which a strike is parried.
    float GetParryTime(const framework::ScriptArgs& args) const;

    // Guard raised, then the arc (half the arc itself is defended), then the parry window
    // (costs nothing), then the defence points (a block that empties them is a break).
    framework::ShieldResult CanDefend(framework::CharacterHost& character,
                                      const framework::ScriptArgs& args,
                                      const framework::ShieldQuery& query) const override;
    // A break first lowers the defender's guard; then the outcome's response runs. None is an
    // ArgumentError, another value outside the outcomes an ArgumentOutOfRangeError.
    void OnDefend(const framework::ScriptArgs& args, const framework::ShieldResult& result,
                  const framework::HitInput& input) const override;
    // Starts the guard pose on its layer; stops it.
    void OnRaise(framework::CharacterHost& character) const override;
    void OnLower(framework::CharacterHost& character) const override;

    // Authoring.
    void SetPriority(int priority) { m_Priority = priority; }
    void SetAngle(framework::ValueGetter<double> degrees) { m_Angle = std::move(degrees); }
    void SetParryTime(framework::ValueGetter<double> seconds) { m_ParryTime = std::move(seconds); }
    void SetDefense(framework::ValueGetter<double> points) { m_Defense = std::move(points); }
    void SetCooldown(framework::ValueGetter<double> seconds) { m_Cooldown = std::move(seconds); }
    void SetRecovery(framework::ValueGetter<double> rate) { m_Recovery = std::move(rate); }
    void SetState(framework::StateData state) { m_State = std::move(state); }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetSpeed(framework::ValueGetter<double> speed) { m_Speed = std::move(speed); }
    ShieldResponseBlock& Block() { return m_Block; }
    ShieldResponseParry& Parry() { return m_Parry; }
    ShieldResponseBreak& Break() { return m_Break; }

    // The asset's name, then every m_ field in the order above.
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    int m_Priority = 1;
    framework::ValueGetter<double> m_Angle;
    framework::ValueGetter<double> m_ParryTime;
    framework::ValueGetter<double> m_Defense;
    framework::ValueGetter<double> m_Cooldown;
    framework::ValueGetter<double> m_Recovery;
    framework::StateData m_State;
    int m_Layer = 7;
    framework::ValueGetter<double> m_Speed;
    float m_TransitionIn = 0.1f;
    float m_TransitionOut = 0.25f;
    ShieldResponseBlock m_Block;
    ShieldResponseParry m_Parry;
    ShieldResponseBreak m_Break;
};

}  // namespace riposte::melee
