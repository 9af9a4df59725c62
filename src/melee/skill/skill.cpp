/*
 * Turns a skill's authored data into timing answers and into the calls that start, stop and sound
 * an attack. GetSpeed reads the three phase speeds, and the AttackSpeed it returns is handed to
 * the duration, ratio and window queries, which dilate the authored marks with it. One such value
 * should serve a whole run, or the marks would shift under the elapsed ratio the caller passes in.
 * Run and Stop are a pair joined by one cancel object, and the strike outcomes in between are
 * handled by the On methods.
 */
#include "melee/skill/skill.h"

#include <algorithm>

#include "melee/sequence/clips/melee_clips.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "melee/stance/melee_stance.h"
#include "platform/framework/characters/character_host.h"
#include "platform/framework/effects/framework_services.h"
#include "platform/framework/effects/time_scale_layers.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/math/to_float.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {
namespace {

using runtime::ToFloat;

framework::ValueGetter<double> One() { return framework::GetNumberConstant::Create(1.0); }

}  // namespace

// Each getter listed here gets a constant, so a skill that nobody has edited still reads as white
// with speeds, poise and power of 1. m_Icon is not listed and stays default-constructed.
Skill::Skill()
    : m_Title(framework::GetTextConstant::Create({})),
      m_Description(framework::GetTextConstant::Create({})),
      m_Color(framework::GetColorConstant::Create(runtime::Color::WHITE)),
      m_SpeedAnticipation(One()),
      m_SpeedStrike(One()),
      m_SpeedRecovery(One()),
      m_PoiseArmor(One()),
      m_PoiseDamage(One()),
      m_Power(One()) {}

float Skill::GetPoiseArmor(const framework::ScriptArgs& args) const {
    return ToFloat(m_PoiseArmor.Get(args));
}

float Skill::GetPoiseDamage(const framework::ScriptArgs& args) const {
    return ToFloat(m_PoiseDamage.Get(args));
}

float Skill::GetPower(const framework::ScriptArgs& args) const {
    return ToFloat(m_Power.Get(args));
}

AttackSpeed Skill::GetSpeed(const framework::ScriptArgs& args) const {
    return {ToFloat(m_SpeedAnticipation.Get(args)), ToFloat(m_SpeedStrike.Get(args)),
            ToFloat(m_SpeedRecovery.Get(args))};
}

// Without an animation the length passed on is 0; Validate relies on this and gives up early when
// the total is not above 0.
AttackDuration Skill::GetDuration(const AttackSpeed& speeds) const {
    const float length = m_Animation != nullptr ? m_Animation->Length() : 0.0f;
    return m_MeleeSequence.Value().GetPhaseMarks().GetDuration(length, speeds);
}

AttackRatio Skill::GetPhasesDilatedRatios(const AttackSpeed& speeds) const {
    return m_MeleeSequence.GetPhasesDilatedRatios(speeds);
}

// Authored marks lie on the undilated timeline while t runs on the speed-adjusted one, so a mark
// has to pass through here before it is compared with t.
float Skill::Dilated(float time, const AttackSpeed& speeds) const {
    return m_MeleeSequence.GetDilated(time, speeds);
}

// A missing track or clip counts as already passed, so a skill without the mark is unrestricted
// from the start. The comparison is strict: with a mark dilated to 0.4, t = 0.4 is still false and
// t = 0.41 is true.
template <class T, class TClip>
bool Skill::IsPastMark(float t, const AttackSpeed& speeds) const {
    const T* track = m_MeleeSequence.Value().GetMarkTrack<T>();
    const TClip* clip = track != nullptr ? track->template GetFirstClip<TClip>() : nullptr;
    return clip == nullptr || t > Dilated(clip->Time(), speeds);
}

bool Skill::CanCancel(float t, const AttackSpeed& speeds) const {
    const auto* track = m_MeleeSequence.Value().GetMarkTrack<TrackMeleeCancel>();
    const auto* clip = track != nullptr ? track->GetFirstClip<ClipMeleeCancel>() : nullptr;
    if (clip == nullptr) return true;
    // The start and the end are dilated separately, because the window may span phases that run at
    // different speeds. If they come out as 0.3 and 0.7, cancelling is allowed at 0.2 and 0.8 but
    // refused at 0.5 and at both ends.
    return t < Dilated(clip->Time(), speeds) ||
           t > Dilated(clip->Time() + clip->Duration(), speeds);
}

bool Skill::CanUseRootMotionPosition(float t, const AttackSpeed& speeds) const {
    return IsPastMark<TrackMeleeRootMotionPosition, ClipMeleeRootMotionPosition>(t, speeds);
}

bool Skill::CanUseRootMotionRotation(float t, const AttackSpeed& speeds) const {
    return IsPastMark<TrackMeleeRootMotionRotation, ClipMeleeRootMotionRotation>(t, speeds);
}

// The conditions are checked again on each call, so the answer can turn to -1 in the middle of the
// window. Callers must test for -1 before using the result as progress, since 0 is a valid answer
// at the start. For a dilated window from 0.2 to 0.6, t = 0.3 gives 0.1 / 0.4 = 0.25.
float Skill::MotionWarpingRatio(float t, const AttackSpeed& speeds,
                                const framework::ScriptArgs& args) const {
    const ClipMeleeMotionWarping* clip = GetMotionWarp();
    if (clip == nullptr || !clip->CheckConditions(args)) return -1.0f;
    const float start = Dilated(clip->Time(), speeds);
    const float end = Dilated(clip->Time() + clip->Duration(), speeds);
    if (t < start || t > end) return -1.0f;
    // A window of no width is entered and left at one point: all of it is done there.
    return end > start ? (t - start) / (end - start) : 1.0f;
}

const ClipMeleeMotionWarping* Skill::GetMotionWarp() const {
    const auto* track = m_MeleeSequence.Value().GetMarkTrack<TrackMeleeMotionWarping>();
    return track != nullptr ? track->GetFirstClip<ClipMeleeMotionWarping>() : nullptr;
}

void Skill::Run(framework::CharacterHost& character, float duration, const AttackSpeed& speed,
                std::shared_ptr<CancelMeleeSequence> cancel, const framework::ScriptArgs& args) {
    m_OnStart.Run(args);
    // The anticipation speed is the only one of the three given to the gesture; the sequence below
    // receives all of them.
    const framework::GestureConfig config(0.0f, duration, speed.Anticipation(),
                                          m_Motion != MeleeMotion::None, m_TransitionIn,
                                          m_TransitionOut);
    character.GetGestures().CrossFade(m_Animation, m_Mask, framework::BlendMode::Blend, config,
                                      true);
    // The sequence is timed by GetDuration(speed), not by the duration parameter, which sets only
    // the length of the gesture. The cancel object is moved in here, so it must not be used
    // further down.
    m_MeleeSequence.Run(character.GetWorld(), Name(), character.GetTimeMode(), speed,
                        GetDuration(speed), m_Animation, std::move(cancel), args);
    m_Effects.PlaySound(m_Effects.GetSoundUse(args), args);
}

// The cancel object must be the one given to Run for this run, since setting it is what ends the
// sequence. The finish instructions go first, while the animation and the sequence have not yet
// been told to stop.
void Skill::Stop(framework::CharacterHost& character, CancelMeleeSequence& cancel,
                 const framework::ScriptArgs& args) const {
    m_OnFinish.Run(args);
    if (m_Animation != nullptr) character.GetGestures().Stop(*m_Animation, 0.0f, m_TransitionOut);
    cancel.SetIsCancelled(true);
}

void Skill::OnStrike(const framework::ScriptArgs& args) const {
    m_Effects.PlaySound(m_Effects.GetSoundStrike(args), args);
}

// With no self, the pause, the sound and the effect all drop out, but the hit instructions still
// run.
void Skill::OnHit(const framework::ScriptArgs& args, const glm::vec3& point,
                  const glm::vec3& direction) const {
    runtime::SceneObject* self = args.Self();
    if (self != nullptr && m_Effects.HitPause()) {
        // The pause goes to the time scale layers of the attacker's world under one fixed layer
        // number, so every skill's hit pause there uses the same layer.
        framework::FrameworkServices::Get<framework::TimeScaleLayers>(self->GetWorld())
            .SetTimeScale(m_Effects.HitPauseTimeScale(), m_Effects.HitPauseDuration(),
                          m_Effects.HitPauseDelay(), LAYER_TIME_SCALE);
    }
    m_Effects.PlaySound(m_Effects.GetSoundHit(args), args);
    if (self != nullptr) {
        SkillEffects::SpawnEffect(self->GetWorld(), m_Effects.GetHitEffect(args), point, direction);
    }
    m_OnHit.Run(args);
}

void Skill::OnBlocked(const framework::ScriptArgs& args,
                      const framework::HitInput& /*input*/) const {
    m_Effects.PlaySound(m_Effects.GetSoundBlocked(args), args);
}

void Skill::OnParried(const framework::ScriptArgs& args, const framework::HitInput& input) const {
    m_Effects.PlaySound(m_Effects.GetSoundParried(args), args);
    auto* attacker = args.ComponentFromSelf<framework::CharacterHost>();
    if (attacker == nullptr) return;
    // Weapons without an asset or without a parried reaction are passed over, so if the first has
    // none and the second has one, the second's is played. If none has one, the parry ends with
    // its sound.
    const auto weapons = attacker->GetCombat().EquippedWeapons();
    const auto found = std::find_if(weapons.begin(), weapons.end(), [](const auto& weapon) {
        return weapon.Asset() != nullptr && weapon.Asset()->ParriedReaction() != nullptr;
    });
    if (found == weapons.end()) return;
    // Copied before the call: the reaction may change the equipped list.
    const std::shared_ptr<framework::ReactionAsset> reaction = found->Asset()->ParriedReaction();
    attacker->GetCombat().GetStance<MeleeStance>().PlayReaction(args.Target(), input, reaction,
                                                                false);
}

void Skill::SetSpeeds(framework::ValueGetter<double> anticipation,
                      framework::ValueGetter<double> strike,
                      framework::ValueGetter<double> recovery) {
    m_SpeedAnticipation = std::move(anticipation);
    m_SpeedStrike = std::move(strike);
    m_SpeedRecovery = std::move(recovery);
}

// The strings are the keys of the authored data. Validate spells m_MeleeSequence and m_Animation
// out in its document pointers, so renaming either here means changing it there too. The last key,
// EditorModelPath, has no m_ prefix, unlike its member.
void Skill::Fields(runtime::FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("m_Title", m_Title);
    visitor.Visit("m_Description", m_Description);
    visitor.Visit("m_Icon", m_Icon);
    visitor.Visit("m_Color", m_Color);
    visitor.Visit("m_Charge", m_Charge);
    visitor.Visit("m_Strike", m_Strike);
    visitor.Visit("m_Trail", m_Trail);
    visitor.Visit("m_Effects", m_Effects);
    visitor.Visit("m_Animation", m_Animation);
    visitor.Visit("m_Mask", m_Mask);
    visitor.Visit("m_Motion", m_Motion);
    visitor.Visit("m_SyncReaction", m_SyncReaction);
    visitor.Visit("m_Gravity", m_Gravity);
    visitor.Visit("m_TransitionIn", m_TransitionIn);
    visitor.Visit("m_TransitionOut", m_TransitionOut);
    visitor.Visit("m_MeleeSequence", m_MeleeSequence);
    visitor.Visit("m_SpeedAnticipation", m_SpeedAnticipation);
    visitor.Visit("m_SpeedStrike", m_SpeedStrike);
    visitor.Visit("m_SpeedRecovery", m_SpeedRecovery);
    visitor.Visit("m_CanBlock", m_CanBlock);
    visitor.Visit("m_CanParry", m_CanParry);
    visitor.Visit("m_PoiseArmor", m_PoiseArmor);
    visitor.Visit("m_PoiseDamage", m_PoiseDamage);
    visitor.Visit("m_Power", m_Power);
    visitor.Visit("m_OnStart", m_OnStart);
    visitor.Visit("m_OnFinish", m_OnFinish);
    visitor.Visit("m_CanHit", m_CanHit);
    visitor.Visit("m_OnHit", m_OnHit);
    visitor.Visit("EditorModelPath", m_EditorModelPath);
}

}  // namespace riposte::melee
