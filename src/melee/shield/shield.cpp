/*
 * Decides how a raised guard meets a strike and plays the outcome. CanDefend reads and spends the
 * defence points kept in the character's guard and returns a result, which OnDefend takes to lower
 * a broken guard and run the matching response. OnRaise and OnLower start and stop the pose and
 * report the change to a combat hub when there is one. The shield itself stays unchanged
 * throughout, so characters can share it.
 */
#include "melee/shield/shield.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "melee/stance/melee_stance.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/math_constants.h"
#include "platform/runtime/math/to_float.h"

namespace riposte::melee {
namespace {

using runtime::ToFloat;

framework::ValueGetter<double> Constant(double value) {
    return framework::GetNumberConstant::Create(value);
}

// The angle in degrees between where a strike comes from (the reversed local direction) and the
// defender's forward axis; 0 for a strike without direction.
float ArcAngle(const glm::vec3& direction) {
    const glm::vec3 from = -direction;
    const float denominator = std::sqrt(glm::dot(from, from) * 1.0f);
    // This avoids dividing by zero; the angle 0 then counts as a strike from straight ahead.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would give NaN, and NaN would
    // pass the arc test in CanDefend.
    const float cosine =
        std::clamp(glm::dot(from, runtime::VECTOR_FORWARD) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

}  // namespace

Shield::Shield()
    : m_Angle(Constant(180.0)),
      m_ParryTime(Constant(0.25)),
      m_Defense(Constant(10.0)),
      m_Cooldown(Constant(1.0)),
      m_Recovery(Constant(1.0)),
      m_Speed(Constant(1.0)) {}

// Like the getters below, this evaluates its value against `args` on every call and caches
// nothing.
float Shield::GetDefense(const framework::ScriptArgs& args) const {
    return ToFloat(m_Defense.Get(args));
}

float Shield::GetCooldown(const framework::ScriptArgs& args) const {
    return ToFloat(m_Cooldown.Get(args));
}

float Shield::GetRecovery(const framework::ScriptArgs& args) const {
    return ToFloat(m_Recovery.Get(args));
}

float Shield::GetAngle(const framework::ScriptArgs& args) const {
    return ToFloat(m_Angle.Get(args));
}

float Shield::GetParryTime(const framework::ScriptArgs& args) const {
    return ToFloat(m_ParryTime.Get(args));
}

// Not a pure query: a strike that is neither refused nor parried costs defence points, so a second
// call for the same strike charges it again.
framework::ShieldResult Shield::CanDefend(framework::CharacterHost& character,
                                          const framework::ScriptArgs& args,
                                          const framework::ShieldQuery& query) const {
    framework::Guard& guard = character.GetCombat().GetGuard();
    if (!guard.IsRaised()) return {};
    // The arc is centred on the forward axis: 180 degrees defends up to 90 on either side, with
    // exactly 90 still inside.
    if (ArcAngle(query.direction) > GetAngle(args) * 0.5f) return {};

    const float parry = GetParryTime(args);
    // Stays -1 in the result when the guard holds no raise time, which also rules out a parry.
    float elapsed = -1.0f;
    if (guard.RaiseTime() >= 0.0) {
        elapsed = static_cast<float>(character.CurrentTime() - guard.RaiseTime());
        // Both ends count. With a parry time of 0.25, a strike 0.2 s after the raise is parried
        // for free, while one at 0.3 s goes on to cost points.
        if (elapsed >= 0.0f && elapsed <= parry) {
            return {true, query.point, elapsed, framework::BlockOutcome::Parry};
        }
    }

    // With 10 points left, a strike of power 4 leaves 6 and is blocked; a following one of power 6
    // leaves 0 and breaks the guard.
    guard.SetDefense(guard.Defense() - query.power);
    if (guard.Defense() <= runtime::EPSILON) {
        return {false, query.point, elapsed, framework::BlockOutcome::Break};
    }
    return {true, query.point, elapsed, framework::BlockOutcome::Block};
}

void Shield::OnDefend(const framework::ScriptArgs& args, const framework::ShieldResult& result,
                      const framework::HitInput& input) const {
    // Lowering comes before the response, so the break response runs with the guard already down.
    // Without a CharacterHost on self the lowering is skipped, but the response still runs.
    if (result.type == framework::BlockOutcome::Break) {
        if (auto* defender = args.ComponentFromSelf<framework::CharacterHost>()) {
            defender->GetCombat().GetGuard().Lower();
        }
    }
    switch (result.type) {
        case framework::BlockOutcome::Block:
            m_Block.Run(args, result, input);
            return;
        case framework::BlockOutcome::Parry:
            m_Parry.Run(args, result, input);
            return;
        case framework::BlockOutcome::Break:
            m_Break.Run(args, result, input);
            return;
        case framework::BlockOutcome::None:
            throw runtime::ArgumentError("Shield::OnDefend: a strike that was not defended");
    }
    // Reached only by a value outside the enumeration, since each case above returns or throws.
    runtime::ThrowOutOfRange("BlockOutcome", static_cast<long long>(result.type));
}

void Shield::OnRaise(framework::CharacterHost& character) const {
    runtime::SceneObject& object = character.GetSceneObject();
    // No opponent is involved in raising, so the character's own object fills both arguments.
    const float speed = ToFloat(m_Speed.Get(framework::ScriptArgs(&object, &object)));
    const framework::StateConfig config(0.0f, speed, 1.0f, m_TransitionIn, m_TransitionOut);
    character.GetStateLayers().SetState(m_State, m_Layer, framework::BlendMode::Blend, config);
    if (CombatHub* hub = MeleeStance::RecordingOf(character)) hub->Guard(character, this, true);
}

void Shield::OnLower(framework::CharacterHost& character) const {
    // The pose is stopped by layer alone, so m_Layer must still be the one OnRaise used.
    character.GetStateLayers().Stop(m_Layer, 0.0f, m_TransitionOut);
    if (CombatHub* hub = MeleeStance::RecordingOf(character)) hub->Guard(character, this, false);
}

void Shield::Fields(runtime::FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("m_Priority", m_Priority);
    visitor.Visit("m_Angle", m_Angle);
    visitor.Visit("m_ParryTime", m_ParryTime);
    visitor.Visit("m_Defense", m_Defense);
    visitor.Visit("m_Cooldown", m_Cooldown);
    visitor.Visit("m_Recovery", m_Recovery);
    visitor.Visit("m_State", m_State);
    visitor.Visit("m_Layer", m_Layer);
    visitor.Visit("m_Speed", m_Speed);
    visitor.Visit("m_TransitionIn", m_TransitionIn);
    visitor.Visit("m_TransitionOut", m_TransitionOut);
    visitor.Visit("m_Block", m_Block);
    visitor.Visit("m_Parry", m_Parry);
    visitor.Visit("m_Break", m_Break);
}

}  // namespace riposte::melee
