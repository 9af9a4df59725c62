#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "melee/sequence/cancel_melee_sequence.h"
#include "melee/sequence/clips/clip_melee_motion_warping.h"
#include "melee/sequence/run_melee_sequence.h"
#include "melee/skill/skill_charge.h"
#include "melee/skill/skill_effects.h"
#include "melee/skill/skill_strike.h"
#include "melee/skill/skill_trail.h"
#include "melee/utilities/attack_records.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/framework/animation/bone_mask.h"
#include "platform/framework/reactions/hit_input.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/scripting/script_conditions.h"
#include "platform/framework/scripting/script_instructions.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/fwd.h"
#include "platform/runtime/math/color.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/ui/sprite.h"

namespace riposte::framework {
class CharacterHost;
}

namespace riposte::melee {

// A designer-authored melee attack: its animation and blends, its three phase speeds, its
// melee sequence (phase marks, cancel window, root-motion switches, warping window,
// instructions), how it strikes, its trail overrides, effects, poise and power numbers, the
// conditions under which it hits or may be blocked or parried, and the instructions run when it
// starts, stops and hits. A data asset shared through std::shared_ptr and read-only at run time;
// the skill state plays it. Getters are read against args whose self is the attacker and whose
// target is the attacker's target (or, on a hit, the struck object); numbers are read in double
// and used as float.
class Skill : public runtime::Asset {
public:
    // The time-scale layer of the hit pause.
    static constexpr int LAYER_TIME_SCALE = 999;

    // The defaults: white, no animation, no motion, gravity 1, blends 0.1 s in and 0.25 s out,
    // the default melee sequence, phase speeds, poise armor, poise damage and power of 1.
    Skill();

    // Designer-facing data.
    std::string GetName(const framework::ScriptArgs& args) const { return m_Title.Get(args); }
    std::string GetDescription(const framework::ScriptArgs& args) const {
        return m_Description.Get(args);
    }
    std::shared_ptr<runtime::Sprite> GetSprite(const framework::ScriptArgs& args) const {
        return m_Icon.Get(args);
    }
    runtime::Color GetColor(const framework::ScriptArgs& args) const { return m_Color.Get(args); }
    const std::string& EditorModelPath() const { return m_EditorModelPath; }

    // Playback data.
    const std::shared_ptr<runtime::AnimationClip>& Animation() const { return m_Animation; }
    const std::shared_ptr<framework::BoneMask>& Mask() const { return m_Mask; }
    const SkillStrike& Strike() const { return m_Strike; }
    const SkillTrail& Trail() const { return m_Trail; }
    const SkillEffects& Effects() const { return m_Effects; }
    MeleeMotion Motion() const { return m_Motion; }
    const std::shared_ptr<framework::ReactionAsset>& SyncReaction() const { return m_SyncReaction; }
    // A motion-warp skill with a sync reaction: it puts its target into that reaction as it
    // begins, so its strikes never make the target react again. Any other skill's strikes do.
    bool IsSynced() const {
        return m_Motion == MeleeMotion::MotionWarp && m_SyncReaction != nullptr;
    }
    framework::StateData ChargeState() const { return m_Charge.State(); }
    int ChargeLayer() const { return m_Charge.Layer(); }
    float Gravity() const { return m_Gravity; }
    float TransitionIn() const { return m_TransitionIn; }
    float TransitionOut() const { return m_TransitionOut; }
    const RunMeleeSequence& MeleeSequence() const { return m_MeleeSequence; }

    // Poise and power numbers.
    float GetPoiseArmor(const framework::ScriptArgs& args) const;
    float GetPoiseDamage(const framework::ScriptArgs& args) const;
    float GetPower(const framework::ScriptArgs& args) const;

    // Timing: the three phase speeds; the phases' durations with the animation's length (0
    // without one); the speed-adjusted phase ratios.
    AttackSpeed GetSpeed(const framework::ScriptArgs& args) const;
    AttackDuration GetDuration(const AttackSpeed& speeds) const;
    AttackRatio GetPhasesDilatedRatios(const AttackSpeed& speeds) const;

    // Timeline queries at elapsed ratio t of a run with `speeds`; each reads only the first
    // clip of its track, and only when it is of the track's kind, with its marks dilated. True
    // outside the cancel clip (its ends belong to it), or without one.
    bool CanCancel(float t, const AttackSpeed& speeds) const;
    // True past the root-motion clip's time, or without one.
    bool CanUseRootMotionPosition(float t, const AttackSpeed& speeds) const;
    bool CanUseRootMotionRotation(float t, const AttackSpeed& speeds) const;
    // The progress through the warping window, 0 at its start and 1 at its end; -1 outside it,
    // without a warping clip, or when its conditions fail for `args`.
    float MotionWarpingRatio(float t, const AttackSpeed& speeds,
                             const framework::ScriptArgs& args) const;
    // The warping clip, or nullptr.
    const ClipMeleeMotionWarping* GetMotionWarp() const;

    // Starts the skill on `character` for a clip of `duration` seconds: the start instructions
    // (not awaited), the animation cross-faded on the gesture layer at the anticipation speed
    // (with root motion unless Motion is None), a pooled run of the melee sequence ended by
    // `cancel`, and the use sound. Nothing waits on the skill afterwards. Not const: the first
    // run makes the sequence's runner template, which the skill keeps.
    void Run(framework::CharacterHost& character, float duration, const AttackSpeed& speed,
             std::shared_ptr<CancelMeleeSequence> cancel, const framework::ScriptArgs& args);
    // Makes the runner pool of the melee sequence in `world` now, as the first Run there would
    // (RunMeleeSequence::Prewarm), so that the first Run makes no runner.
    void PrewarmRuns(runtime::World& world) { m_MeleeSequence.Prewarm(world); }
    // Ends a run: the finish instructions (not awaited), the animation stopped with the
    // transition-out, and `cancel` set, which ends the sequence run before its next frame.
    void Stop(framework::CharacterHost& character, CancelMeleeSequence& cancel,
              const framework::ScriptArgs& args) const;

    // Strike outcomes, with args self = attacker and target = the struck object.
    bool CanHit(const framework::ScriptArgs& args) const { return m_CanHit.Check(args); }
    bool CanBlock(const framework::ScriptArgs& args) const { return m_CanBlock.Check(args); }
    bool CanParry(const framework::ScriptArgs& args) const { return m_CanParry.Check(args); }
    // The strike sound, once when the strike phase begins.
    void OnStrike(const framework::ScriptArgs& args) const;
    // A hit at `point` along `direction` (in the struck object's frame): the hit pause on
    // LAYER_TIME_SCALE, the hit sound, a pooled hit effect and the hit instructions.
    void OnHit(const framework::ScriptArgs& args, const glm::vec3& point,
               const glm::vec3& direction) const;
    // The blocked sound.
    void OnBlocked(const framework::ScriptArgs& args, const framework::HitInput& input) const;
    // The parried sound; then the attacker (args' self) plays the parried reaction of its first
    // equipped weapon that has one, without fallback.
    void OnParried(const framework::ScriptArgs& args, const framework::HitInput& input) const;

    // Authoring.
    void SetTitle(framework::ValueGetter<std::string> title) { m_Title = std::move(title); }
    void SetAnimation(std::shared_ptr<runtime::AnimationClip> animation) {
        m_Animation = std::move(animation);
    }
    void SetMask(std::shared_ptr<framework::BoneMask> mask) { m_Mask = std::move(mask); }
    void SetMotion(MeleeMotion motion) { m_Motion = motion; }
    void SetSyncReaction(std::shared_ptr<framework::ReactionAsset> reaction) {
        m_SyncReaction = std::move(reaction);
    }
    void SetGravity(float gravity) { m_Gravity = gravity; }
    void SetTransitionIn(float seconds) { m_TransitionIn = seconds; }
    void SetTransitionOut(float seconds) { m_TransitionOut = seconds; }
    void SetSpeeds(framework::ValueGetter<double> anticipation,
                   framework::ValueGetter<double> strike, framework::ValueGetter<double> recovery);
    void SetPoiseArmor(framework::ValueGetter<double> armor) { m_PoiseArmor = std::move(armor); }
    void SetPoiseDamage(framework::ValueGetter<double> damage) {
        m_PoiseDamage = std::move(damage);
    }
    void SetPower(framework::ValueGetter<double> power) { m_Power = std::move(power); }
    SkillCharge& Charge() { return m_Charge; }
    SkillStrike& Strike() { return m_Strike; }
    SkillTrail& Trail() { return m_Trail; }
    SkillEffects& Effects() { return m_Effects; }
    RunMeleeSequence& MeleeSequence() { return m_MeleeSequence; }
    framework::ScriptConditions& CanBlockConditions() { return m_CanBlock; }
    framework::ScriptConditions& CanParryConditions() { return m_CanParry; }
    framework::ScriptConditions& CanHitConditions() { return m_CanHit; }
    framework::ScriptInstructions& OnStartInstructions() { return m_OnStart; }
    framework::ScriptInstructions& OnFinishInstructions() { return m_OnFinish; }
    framework::ScriptInstructions& OnHitInstructions() { return m_OnHit; }

    // The asset's name, then every field in data-model order, "m_Title" to "EditorModelPath".
    void Fields(runtime::FieldVisitor& visitor) override;
    // Designer lints, as warnings: a cancel window that opens only after the skill has ended,
    // and a strike phase shorter than a frame at 30 Hz that no prediction samples.
    void Validate(runtime::ValidationContext& context) const override;

private:
    // The point `time` of the authored timeline, dilated with `speeds`.
    float Dilated(float time, const AttackSpeed& speeds) const;
    // True past the dilated time of the first clip of track T when it is a TClip, or without.
    template <class T, class TClip>
    bool IsPastMark(float t, const AttackSpeed& speeds) const;

    framework::ValueGetter<std::string> m_Title;
    framework::ValueGetter<std::string> m_Description;
    framework::ValueGetter<std::shared_ptr<runtime::Sprite>> m_Icon;
    framework::ValueGetter<runtime::Color> m_Color;
    SkillCharge m_Charge;
    SkillStrike m_Strike;
    SkillTrail m_Trail;
    SkillEffects m_Effects;
    std::shared_ptr<runtime::AnimationClip> m_Animation;
    std::shared_ptr<framework::BoneMask> m_Mask;
    MeleeMotion m_Motion = MeleeMotion::None;
    std::shared_ptr<framework::ReactionAsset> m_SyncReaction;
    float m_Gravity = 1.0f;
    float m_TransitionIn = 0.1f;
    float m_TransitionOut = 0.25f;
    RunMeleeSequence m_MeleeSequence;
    framework::ValueGetter<double> m_SpeedAnticipation;
    framework::ValueGetter<double> m_SpeedStrike;
    framework::ValueGetter<double> m_SpeedRecovery;
    framework::ScriptConditions m_CanBlock;
    framework::ScriptConditions m_CanParry;
    framework::ValueGetter<double> m_PoiseArmor;
    framework::ValueGetter<double> m_PoiseDamage;
    framework::ValueGetter<double> m_Power;
    framework::ScriptInstructions m_OnStart;
    framework::ScriptInstructions m_OnFinish;
    framework::ScriptConditions m_CanHit;
    framework::ScriptInstructions m_OnHit;
    std::string m_EditorModelPath;
};

}  // namespace riposte::melee
