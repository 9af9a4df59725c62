/*
 * Decides what happens to each object that a run's strikers touch. Update first gathers the new
 * contacts of all strikers, then resolves them one by one and remembers their ids, so that an
 * object is not resolved again until the hits are cleared. Resolving plays the outcome on both
 * sides: the skill runs its hit, block or parry instructions, and the struck character's shield or
 * stance answers. Any of this can destroy objects or end the run, so the loop checks for both as
 * it goes.
 */
#include "melee/stance/attacks/strike_resolution.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "melee/combat_log/strike_record.h"
#include "melee/sequence/cancel_melee_sequence.h"
#include "melee/skill/skill.h"
#include "melee/stance/melee_stance.h"
#include "melee/striker/can_hit.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/combat/guard.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::melee {

namespace {

// Resolves one struck object at `point`: its triggers hear the command, then the outcome is
// decided and played on both sides.
void Resolve(framework::CharacterHost& attacker, const Skill& skill, runtime::SceneObject& object,
             const glm::vec3& point, CombatHub* hub) {
    runtime::SceneObject& self = attacker.GetSceneObject();
    const framework::ScriptArgs args(&self, &object);
    // A refusal here comes before the trigger command, so the object notices nothing. Update still
    // records its id, so the skill's conditions are not asked again for it in this run.
    if (!skill.CanHit(args)) return;
    framework::TriggerCommand::Send(object, {StrikeResolution::COMMAND_HIT, &self});

    // The skill's direction in the attacker's frame, as the struck object's frame sees it.
    const glm::vec3 world =
        attacker.GetTransform().Rotation() * DirectionVector(skill.Strike().Direction());
    // The inverse rotation takes the world direction into the struck object's frame. For an object
    // turned half a circle about the y axis, a world direction of (0, 0, 1) becomes (0, 0, -1), so
    // a blow against its facing differs from one along it.
    const glm::vec3 direction = glm::inverse(object.GetTransform().Rotation()) * world;
    const float power = skill.GetPower(args);
    const framework::ShieldQuery query{direction, point, power};
    const framework::HitInput input{direction, power};

    auto* target = object.GetComponent<framework::CharacterHost>();
    // Props and dead characters have no defence to evaluate. They take a hit only if they carry a
    // CanHit that admits this attacker, and no strike is recorded for them.
    if (target == nullptr || target->IsDead()) {
        const auto* canHit = object.GetComponent<CanHit>();
        if (canHit != nullptr && canHit->AllowHits(attacker)) skill.OnHit(args, point, direction);
        return;
    }
    StrikeRecord record(hub, attacker, *target, skill, point);
    // Dodge is tested ahead of invincibility, so a character that is both gets its OnDodge call
    // and is recorded as dodging.
    if (target->GetDash().IsDodge()) {
        target->GetDash().OnDodge(args);
        record.Land(StrikeOutcome::Dodge);
        return;
    }
    if (target->GetCombat().IsInvincible()) {
        record.Land(StrikeOutcome::Invincible);
        return;
    }

    MeleeStance& stance = target->GetCombat().GetStance<MeleeStance>();
    const bool canBlock = skill.CanBlock(args);
    const bool canParry = skill.CanParry(args);
    // The skill decides whether it may be blocked or parried at all; the guard then judges
    // direction, point and power within those limits.
    const framework::Guard::Evaluation defence =
        target->GetCombat().GetGuard().Evaluate(query, args, canBlock, canParry);
    switch (defence.result.type) {
        case framework::BlockOutcome::None:
        // A broken guard gives no protection, so the skill plays its full hit as if there had been
        // no block.
        case framework::BlockOutcome::Break:
            skill.OnHit(args, point, direction);
            break;
        case framework::BlockOutcome::Block:
            skill.OnBlocked(args, input);
            break;
        case framework::BlockOutcome::Parry:
            skill.OnParried(args, input);
            break;
        default:
            runtime::ThrowOutOfRange("BlockOutcome", static_cast<long long>(defence.result.type));
    }
    // Exactly one of the two answers for the defender. The shield's arguments are turned round,
    // with the struck object as self and the attacker as target. Without a shield the stance takes
    // the blow, whatever the result type.
    if (defence.shield != nullptr) {
        defence.shield->OnDefend(framework::ScriptArgs(&object, &self), defence.result, input);
    } else {
        stance.Hit(attacker, input, skill);
    }
    record.Land(defence.result.type);
}

}  // namespace

void StrikeResolution::Update(framework::CharacterHost& attacker, const Skill& skill,
                              const std::vector<runtime::Ref<Striker>>& strikers,
                              const CancelMeleeSequence& run, CombatHub* hub) {
    // Gathering is completed before anything is resolved. A resolution may start another skill,
    // which clears the striker list passed in here, and the loop below no longer needs it.
    GatherCandidates(strikers, attacker.GetTransform(), skill.Strike().Predictions());
    for (const StrikeOutput& candidate : m_Candidates) {
        // Destroyed since it was gathered: nothing can happen to it.
        runtime::SceneObject* object = candidate.SceneObject();
        if (object == nullptr) continue;
        // Read before resolving, because the object may be destroyed by its own hit and could not
        // be asked afterwards.
        const std::int64_t id = object->GetInstanceID();
        Resolve(attacker, skill, *object, candidate.Point(), hub);
        // A parry, a reaction or the skill's own instructions ended the run: the candidates
        // left are not struck by a skill that no longer plays.
        if (run.IsCancelled()) return;
        // Added only while the run still stands. If the hit started a new skill, the buffer
        // already belongs to that run, and this id would wrongly shield the object from it.
        m_HitsBuffer.push_back(id);
    }
}

void StrikeResolution::GatherCandidates(const std::vector<runtime::Ref<Striker>>& strikers,
                                        const runtime::Transform& attacker, int predictions) {
    m_Candidates.clear();
    for (const runtime::Ref<Striker>& striker : strikers) {
        if (!striker) continue;
        // The striker is updated even if all its contacts turn out to be known already; the
        // filtering is done on its output.
        for (const StrikeOutput& output : striker->OnUpdate(predictions)) {
            const runtime::SceneObject* object = output.SceneObject();
            // Anything below the attacker in the scene hierarchy is left out, so a swing does not
            // strike the attacker's own parts or held props.
            if (object == nullptr || object->GetTransform().IsChildOf(attacker)) continue;
            // Drops objects settled in earlier updates of the run, while the search below drops
            // those found twice within this one. Two strikers touching the same object in one
            // frame therefore give one candidate, with the point from the earlier striker in the
            // list.
            if (WasResolved(object->GetInstanceID())) continue;
            // The first contact point found for an object wins.
            if (std::find(m_Candidates.begin(), m_Candidates.end(), output) != m_Candidates.end())
                continue;
            m_Candidates.push_back(output);
        }
    }
}

bool StrikeResolution::WasResolved(std::int64_t instanceId) const {
    return std::find(m_HitsBuffer.begin(), m_HitsBuffer.end(), instanceId) != m_HitsBuffer.end();
}

}  // namespace riposte::melee
