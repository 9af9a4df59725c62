/*
 * Plays one skill run from entry to exit, deriving the current phase from the clock rather than
 * from callbacks. WhenEnter resets the per-run state, copies the stance's arguments, then fixes
 * speed and duration before it starts the skill with a new cancel token. WhenUpdate applies root
 * motion or warping first, then compares the phase with the one seen last and runs the strike and
 * recovery steps. Listeners, struck characters and buffered presses can all change the machine's
 * state in the middle of an update, so code after such a call must check that the run still
 * stands. WhenExit hands back the character's permissions and stops the skill.
 */
#include "melee/stance/attacks/states/attack_skill.h"

#include <algorithm>

#include "melee/combat_log/combat_hub.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/melee_stance.h"
#include "melee/trails/trail_overrides.h"
#include "melee/utilities/phase_marks.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/memory/block_pool.h"
#include "platform/runtime/physics/collider.h"
#include "platform/runtime/scene/transform.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {

// Computed afresh on each call from the clock, the run's duration and the phase ratios at the
// run's speed. m_PreviousPhase holds only what the last update saw, so the two can differ between
// updates.
MeleePhase AttackSkill::Phase() const {
    const std::shared_ptr<Skill>& skill = ComboSkill();
    if (skill == nullptr) return MeleePhase::None;
    return GetPhase(Elapsed(), m_Duration, skill->GetPhasesDilatedRatios(m_Speed),
                    skill->TransitionOut());
}

float AttackSkill::ElapsedRatio() const { return GetElapsedRatio(Elapsed(), m_Duration); }

bool AttackSkill::CanCancel() const {
    const std::shared_ptr<Skill>& skill = ComboSkill();
    // With no skill there is nothing to protect, so the answer is yes and TryToCancel goes idle.
    return skill == nullptr || skill->CanCancel(ElapsedRatio(), m_Speed);
}

bool AttackSkill::TryToCancel() {
    if (!CanCancel()) return false;
    GetAttacks().ToNone();
    return true;
}

void AttackSkill::ForceCancel() { GetAttacks().ToNone(); }

bool AttackSkill::IsSynced() const {
    const std::shared_ptr<Skill>& skill = ComboSkill();
    return skill != nullptr && skill->IsSynced();
}

void AttackSkill::IgnoreTargetCollision(bool ignore) const {
    framework::CharacterHost* character = Character();
    if (character == nullptr) return;
    auto* own = character->GetSceneObject().GetComponent<runtime::Collider>();
    // The target comes from m_Args, which is replaced only on entry. The call on exit therefore
    // finds the same target as the call on entry and undoes the right pair.
    auto* other = m_Args.ComponentFromTarget<runtime::Collider>();
    if (own != nullptr && other != nullptr) {
        character->GetWorld().GetPhysics().IgnoreCollision(*own, *other, ignore);
    }
}

void AttackSkill::WhenEnter(framework::StateMachine& machine) {
    TAttackState::WhenEnter(machine);
    m_StartTime = CurrentTime();
    // The previous run's token goes before the tally, so that the tally counts this run alone.
    m_Cancel.reset();
    const runtime::BlockPool::Tally run;
    m_Cancel = runtime::MakePooledShared<CancelMeleeSequence>();
    m_PreviousPhase = static_cast<MeleePhase>(0);
    m_Strike.ClearHits();
    m_Strikers.clear();
    m_Args = GetAttacks().GetMeleeStance().Args();
    // Zero durations and unit speeds are the values a run keeps when it returns early below. They
    // also keep the previous run's timing from leaking into this one.
    m_Duration = AttackDuration(0.0f, 0.0f, 0.0f);
    m_Speed = AttackSpeed(1.0f, 1.0f, 1.0f);
    const std::shared_ptr<Skill>& skill = ComboSkill();
    framework::CharacterHost* character = Character();
    // Without a skill the run takes no time: its first update finds it over.
    if (skill == nullptr || character == nullptr) return;
    // Recorded before the skill runs, so the log has the start ahead of anything that the skill's
    // own instructions cause.
    if (CombatHub* hub = Recording()) {
        hub->SkillStart(*character, GetAttacks().Weapon().get(), skill.get(),
                        GetAttacks().ComboId());
    }

    character->GetCombat().GetGuard().Lower();
    // Paired with SetAvailable in WhenExit, as the gravity influence below is paired with its
    // removal under the same key.
    character->SetBusy();
    character->GetMotion().SetGravityInfluence(GRAVITY_INFLUENCE_KEY, skill->Gravity());
    // Both flags start true: the warp has not captured its start yet, and its final step is still
    // owed. UpdateMotionWarp clears each of them once per run.
    m_StartWarping = true;
    m_FinishWarping = true;
    character->GetCombat().GetPoise().Reset(skill->GetPoiseArmor(m_Args));
    // Speed has to be known before duration, because GetDuration derives the run's length from it.
    m_Speed = skill->GetSpeed(m_Args);
    m_Duration = skill->GetDuration(m_Speed);
    // A skill without an animation runs with a length of zero; the rest of the run still works
    // from m_Duration.
    const float length = skill->Animation() != nullptr ? skill->Animation()->Length() : 0.0f;
    skill->Run(*character, length, m_Speed, m_Cancel, m_Args);
    // Must follow Run: only then has the tally seen both the token and the blocks that starting
    // the skill took.
    m_RunReserve.Cover(run, RUNS_AT_ONCE);
    // The permissions hold from the start: the character's next update already applies the
    // animation's root motion, before this state's first update could switch it off.
    if (skill->Motion() == MeleeMotion::RootMotion) UpdateRootMotion(0.0f);

    // The collision is switched off before the target reacts, so the two bodies can overlap from
    // the first moment. The reaction gets a zero direction with the skill's power, since no
    // striker touched the target. A target that is not a character still has its collider ignored
    // but does not react.
    if (IsSynced()) {
        IgnoreTargetCollision(true);
        if (auto* target = m_Args.ComponentFromTarget<framework::CharacterHost>()) {
            const framework::HitInput input{glm::vec3(0.0f), skill->GetPower(m_Args)};
            target->GetCombat().GetStance<MeleeStance>().GetAttacks().ToReact(
                &character->GetSceneObject(), skill->SyncReaction(), input, true);
        }
    }
    // Raised last, when the run is fully set up, so a listener that ends it here finds everything
    // in place for WhenExit to undo.
    m_EventAnticipation.Invoke();
}

void AttackSkill::WhenUpdate(framework::StateMachine& machine) {
    TAttackState::WhenUpdate(machine);
    // Motion is applied before the phase is examined, because the phase handling below may leave
    // this state and start another skill.
    if (const std::shared_ptr<Skill>& skill = ComboSkill(); skill != nullptr) {
        switch (skill->Motion()) {
            case MeleeMotion::None:
                break;
            case MeleeMotion::RootMotion:
                UpdateRootMotion(ElapsedRatio());
                break;
            case MeleeMotion::MotionWarp:
                UpdateMotionWarp(ElapsedRatio());
                break;
            default:
                runtime::ThrowOutOfRange("MeleeMotion", static_cast<long long>(skill->Motion()));
        }
    }
    // Read once, so that the whole update works with a single phase even if a callback below
    // changes the run.
    const MeleePhase phase = Phase();
    if (phase == m_PreviousPhase) {
        if (phase == MeleePhase::Strike) OnUpdatePhaseStrike();
        // An unchanged phase has nothing more to do, except in recovery, which goes on to look for
        // input on each update until the phase ends.
        if (phase != MeleePhase::Recovery) return;
    } else {
        if (CombatHub* hub = Recording()) {
            hub->PhaseChange(*Character(), ComboSkill().get(), m_PreviousPhase, phase);
        }
        // Stored before the phase is handled: a listener may restart this state, and WhenEnter's
        // reset of the field must not be overwritten afterwards.
        m_PreviousPhase = phase;
        switch (phase) {
            case MeleePhase::None:
                // The clock has run past the last phase, or there is no skill, so the state ends
                // itself.
                GetAttacks().ToNone();
                return;
            case MeleePhase::Reaction:
            case MeleePhase::Charge:
            case MeleePhase::Anticipation:
                return;
            case MeleePhase::Strike:
                // Entering the strike also performs its first strike update, so a strike that
                // lasts for a single frame still tests its strikers once.
                OnEnterPhaseStrike();
                // A strike listener may have ended the run.
                if (IsActive()) OnUpdatePhaseStrike();
                return;
            case MeleePhase::Recovery:
                OnEnterPhaseRecovery();
                // A recovery listener may have ended the run.
                if (!IsActive()) return;
                break;
        }
    }
    // Reached in recovery alone. UpdateInput may replace the run with the next combo item, so
    // nothing may follow it here.
    if (CanCancel()) UpdateInput();
}

void AttackSkill::WhenExit(framework::StateMachine& machine) {
    TAttackState::WhenExit(machine);
    // Done before the character check, so strikers are stopped even when the stance has lost its
    // character.
    StopStrikers();
    framework::CharacterHost* character = Character();
    if (character == nullptr) return;
    character->SetAvailable();
    // Root motion may have been switched off by the skill's marks or by a warp cut short. Both
    // permissions are given back here whatever the skill's motion was.
    character->SetRootMotionPosition(true);
    character->SetRootMotionRotation(true);
    character->GetMotion().RemoveGravityInfluence(GRAVITY_INFLUENCE_KEY);
    if (IsSynced()) IgnoreTargetCollision(false);
    // The skill is the copy made on entry, so it is the one that was started, even if the machine
    // has already chosen another. The token and arguments are likewise those of this run.
    if (const std::shared_ptr<Skill>& skill = ComboSkill(); skill != nullptr) {
        skill->Stop(*character, *m_Cancel, m_Args);
    }
}

void AttackSkill::OnEnterPhaseStrike() {
    const std::shared_ptr<Skill>& skill = ComboSkill();
    skill->OnStrike(m_Args);
    framework::CharacterHost* character = Character();
    if (character != nullptr && skill->Animation() != nullptr) {
        // The animation follows the same per-phase speeds that the phase ratios are built from.
        // Without this change the visible swing would drift from the strike phase; recovery does
        // the same with its own speed.
        character->GetGestures().SetSpeed(*skill->Animation(), m_Speed.Strike());
    }
    if (character != nullptr) BeginStrikers(*character, *skill);
    // Raised after the strikers have begun, so listeners can read them. A listener may end the
    // run, which is why the caller checks IsActive before going on.
    m_EventStrike.Invoke();
}

void AttackSkill::OnEnterPhaseRecovery() {
    const std::shared_ptr<Skill>& skill = ComboSkill();
    if (framework::CharacterHost* character = Character();
        character != nullptr && skill->Animation() != nullptr) {
        character->GetGestures().SetSpeed(*skill->Animation(), m_Speed.Recovery());
    }
    // Stopped before the event, so recovery listeners find the strikers already at rest.
    StopStrikers();
    m_EventRecovery.Invoke();
}

void AttackSkill::BeginStrikers(framework::CharacterHost& character, const Skill& skill) {
    m_Strikers.clear();
    const std::shared_ptr<MeleeWeapon>& weapon = GetAttacks().Weapon();
    // A scripted skill played without a weapon hits nothing.
    if (weapon == nullptr) return;

    // The strikers live on the prop that shows the weapon, or on the attacker without one.
    runtime::SceneObject* holder = character.GetCombat().GetProp(*weapon);
    if (holder == nullptr) holder = &character.GetSceneObject();

    m_FoundStrikers.clear();
    holder->GetComponentsInChildren(m_FoundStrikers);
    for (Striker* striker : m_FoundStrikers) {
        // Held as a Ref and not as the raw pointer, because a striker may be destroyed at any time
        // during the strike and the Ref then tests false.
        if (skill.Strike().UseStriker(striker->Id())) m_Strikers.emplace_back(striker);
    }
    // Built once and shared by all strikers of the run. It is a local, so the pointer given to
    // OnBegin is valid only during that call.
    const TrailOverrides overrides = TrailOverrides::Of(skill.Trail());
    for (const runtime::Ref<Striker>& striker : m_Strikers) {
        // A striker's begin may run designer code that destroys another one.
        if (striker) striker->OnBegin(character, &overrides);
    }
}

void AttackSkill::StopStrikers() {
    // The list is kept, so a run that reached recovery stops its strikers again on exit. OnStop
    // has to bear being called twice.
    for (const runtime::Ref<Striker>& striker : m_Strikers) {
        if (striker) striker->OnStop();
    }
}

void AttackSkill::OnUpdatePhaseStrike() {
    framework::CharacterHost* character = Character();
    // Held for the whole update: a resolution may end this run and start another skill.
    const std::shared_ptr<Skill> skill = ComboSkill();
    // A copy of the pointer, because WhenEnter replaces m_Cancel when a hit chains into a new
    // skill. The resolution must keep watching the token of the run it began with.
    const std::shared_ptr<CancelMeleeSequence> run = m_Cancel;
    if (character == nullptr || skill == nullptr) return;
    m_Strike.Update(*character, *skill, m_Strikers, *run, Recording());
}

void AttackSkill::UpdateRootMotion(float x) {
    // Dereferenced unchecked: WhenEnter and WhenUpdate call this only after finding a skill.
    const Skill& skill = *ComboSkill();
    framework::CharacterHost* character = Character();
    if (character == nullptr) return;
    character->SetRootMotionPosition(skill.CanUseRootMotionPosition(x, m_Speed));
    character->SetRootMotionRotation(skill.CanUseRootMotionRotation(x, m_Speed));
}

// A negative ratio means that x lies outside the warping window. For ratios of -1, 0.4, 0.9, -1,
// -1 over five updates, the first leaves root motion on, the second captures the start and moves,
// the third moves on, the fourth lands at 1 and the fifth gives root motion back. If no update
// falls inside the window, no warp takes place.
void AttackSkill::UpdateMotionWarp(float x) {
    const Skill& skill = *ComboSkill();
    framework::CharacterHost* self = Character();
    if (self == nullptr) return;
    float w = skill.MotionWarpingRatio(x, m_Speed, m_Args);
    auto* target = m_Args.ComponentFromTarget<framework::CharacterHost>();
    if (w < 0.0f) {
        if (m_StartWarping || !m_FinishWarping) {
            for (framework::CharacterHost* character : {target, self}) {
                if (character == nullptr) continue;
                character->SetRootMotionPosition(true);
                character->SetRootMotionRotation(true);
            }
            return;
        }
        // The window was just left: finish the warp exactly at the warp locations, once.
        m_FinishWarping = false;
        w = 1.0f;
    } else if (m_StartWarping) {
        const runtime::Transform& own = self->GetTransform();
        // Captured on the first update inside the window and not on entry, so the warp starts from
        // wherever earlier motion brought the characters.
        m_StartLocationSelf = framework::LocationRef(own.Position(), own.Rotation());
        if (target != nullptr) {
            const runtime::Transform& theirs = target->GetTransform();
            m_StartLocationTarget = framework::LocationRef(theirs.Position(), theirs.Rotation());
        } else {
            const runtime::SceneObject* object = m_Args.Target();
            const glm::vec3 position =
                object != nullptr ? object->GetTransform().Position() : glm::vec3(0.0f);
            m_StartLocationTarget =
                framework::LocationRef(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        const ClipMeleeMotionWarping* clip = skill.GetMotionWarp();
        m_WarpEasing = clip != nullptr ? clip->Easing() : framework::Easing::Type::Linear;
        // The destinations are asked for once, after both starts are known, and then stay fixed as
        // references for the rest of the warp.
        m_WarpLocationSelf =
            clip != nullptr ? clip->GetLocationSelf(m_Args) : framework::LocationRef();
        m_WarpLocationTarget =
            clip != nullptr ? clip->GetLocationTarget(m_Args) : framework::LocationRef();
        m_StartWarping = false;
    }
    // The last step, with w set to 1, comes through here too and uses the easing and locations
    // stored when the window opened.
    const float e = framework::Easing::Evaluate(m_WarpEasing, w);
    UpdateWarpLocation(self, m_StartLocationSelf, m_WarpLocationSelf, e);
    UpdateWarpLocation(target, m_StartLocationTarget, m_WarpLocationTarget, e);
}

void AttackSkill::UpdateWarpLocation(framework::CharacterHost* character,
                                     const framework::LocationRef& start,
                                     const framework::LocationRef& location, float t) {
    if (character == nullptr) return;
    const runtime::SceneObject* user = &character->GetSceneObject();
    // Keeps an easing that leaves the range 0 to 1 from carrying the character past either end.
    const float progress = std::clamp(t, 0.0f, 1.0f);
    if (location.HasPosition(user)) {
        character->SetRootMotionPosition(false);
        const glm::vec3 offset = character->GetTransform().Position() - character->FeetPosition();
        const glm::vec3 goal = runtime::Lerp(start.GetPosition(user) - offset,
                                             location.GetPosition(user) - offset, progress);
        // The step is measured from where the character stands now, so movement lost in one update
        // is made up in the next. With a start at x 0, a goal at 4, progress 0.25 and the
        // character at 0.8, the step is 0.2.
        character->GetMotion().MoveBy(goal - character->FeetPosition());
    }
    // Position and rotation are independent: a location that gives only one of them leaves root
    // motion in charge of the other.
    if (location.HasRotation(user)) {
        character->SetRootMotionRotation(false);
        character->GetMotion().SetRotation(
            runtime::Nlerp(start.GetRotation(user), location.GetRotation(user), progress));
    }
}

}  // namespace riposte::melee
