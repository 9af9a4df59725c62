#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/audio/audio_clip.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/serialization/enum_name.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::runtime {
class World;
}

namespace riposte::melee {

// The clock of a skill's sounds.
enum class SkillTimeMode : std::int32_t { Unscaled = 0, CasterTime = 1 };
// The members by name, so authored data may name them.
std::span<const runtime::EnumName> EnumNamesOf(SkillTimeMode);

// A skill's sounds (at start, strike, hit, blocked, parried), its pooled hit effect and its hit
// pause. Authored data, part of its skill; the getters are read against the strike's args.
class SkillEffects {
public:
    // The pitch range every skill sound is played with.
    static constexpr glm::vec2 PITCH{0.9f, 1.1f};
    // The size of a hit effect's pool, and the seconds a picked hit effect lives.
    static constexpr int POOL_COUNT = 5;
    static constexpr float POOL_DURATION = 5.0f;

    // Whether a hit slows time, to which scale, after which delay and for how long (each time
    // clamped to at least 0).
    bool HitPause() const { return m_HitPause; }
    float HitPauseTimeScale() const { return NonNegative(m_HitPauseTimeScale); }
    float HitPauseDelay() const { return NonNegative(m_HitPauseDelay); }
    float HitPauseDuration() const { return NonNegative(m_HitPauseDuration); }
    // True when the sounds play on unscaled time rather than on the caster's clock.
    bool UseUnscaledTime() const { return m_TimeScale == SkillTimeMode::Unscaled; }

    // The clips and the hit effect's template for `args`; none when unset.
    std::shared_ptr<runtime::AudioClip> GetSoundUse(const framework::ScriptArgs& args) const {
        return m_SoundUse.Get(args);
    }
    std::shared_ptr<runtime::AudioClip> GetSoundStrike(const framework::ScriptArgs& args) const {
        return m_SoundStrike.Get(args);
    }
    std::shared_ptr<runtime::AudioClip> GetSoundHit(const framework::ScriptArgs& args) const {
        return m_SoundHit.Get(args);
    }
    std::shared_ptr<runtime::AudioClip> GetSoundBlocked(const framework::ScriptArgs& args) const {
        return m_SoundBlocked.Get(args);
    }
    std::shared_ptr<runtime::AudioClip> GetSoundParried(const framework::ScriptArgs& args) const {
        return m_SoundParried.Get(args);
    }
    std::shared_ptr<runtime::ObjectTemplate> GetHitEffect(const framework::ScriptArgs& args) const {
        return m_HitEffect.Get(args);
    }

    // Plays `clip` on the World's sound-effect channel at args' self: volume 1, PITCH, no fade,
    // fully positional, on unscaled time or on the clock of self's character (game time when
    // self has none). Nothing without a clip or without a self.
    void PlaySound(std::shared_ptr<runtime::AudioClip> clip,
                   const framework::ScriptArgs& args) const;

    // The rotation of a hit effect for a strike along `direction` (in the struck object's
    // frame): it looks along the reversed direction, with world up as the up hint (world right
    // when the direction is world up); identity for a zero direction.
    static glm::quat GetRotation(const glm::vec3& direction);
    // Takes an instance of `effect` from the World's object pools at `point`, turned by
    // GetRotation(direction), with POOL_COUNT instances kept for POOL_DURATION seconds.
    // Nothing without an effect.
    static void SpawnEffect(runtime::World& world,
                            const std::shared_ptr<runtime::ObjectTemplate>& effect,
                            const glm::vec3& point, const glm::vec3& direction);

    // Authoring.
    void SetSoundUse(framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> sound) {
        m_SoundUse = std::move(sound);
    }
    void SetSoundStrike(framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> sound) {
        m_SoundStrike = std::move(sound);
    }
    void SetSoundHit(framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> sound) {
        m_SoundHit = std::move(sound);
    }
    void SetSoundBlocked(framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> sound) {
        m_SoundBlocked = std::move(sound);
    }
    void SetSoundParried(framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> sound) {
        m_SoundParried = std::move(sound);
    }
    void SetHitEffect(framework::ValueGetter<std::shared_ptr<runtime::ObjectTemplate>> effect) {
        m_HitEffect = std::move(effect);
    }
    void SetHitPause(bool hitPause) { m_HitPause = hitPause; }
    void SetHitPauseDelay(float seconds) { m_HitPauseDelay = seconds; }
    void SetHitPauseDuration(float seconds) { m_HitPauseDuration = seconds; }
    void SetTimeScale(SkillTimeMode mode) { m_TimeScale = mode; }

    // The fields in data-model order, from "m_SoundUse" to "m_TimeScale".
    void Fields(runtime::FieldVisitor& visitor);

private:
    // Negative, NaN and infinite authored figures count as 0.
    static float NonNegative(float value) {
        return value > 0.0f && std::isfinite(value) ? value : 0.0f;
    }

    framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> m_SoundUse;
    framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> m_SoundStrike;
    framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> m_SoundHit;
    framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> m_SoundBlocked;
    framework::ValueGetter<std::shared_ptr<runtime::AudioClip>> m_SoundParried;
    framework::ValueGetter<std::shared_ptr<runtime::ObjectTemplate>> m_HitEffect;
    bool m_HitPause = true;
    float m_HitPauseTimeScale = 0.05f;
    float m_HitPauseDelay = 0.1f;
    float m_HitPauseDuration = 0.1f;
    SkillTimeMode m_TimeScale = SkillTimeMode::Unscaled;
};

}  // namespace riposte::melee
