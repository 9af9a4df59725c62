/*
 * Carries a skill's sounds and hit effects to the world's shared services. PlaySound works out
 * which clock the sound follows and plays it for args' self, while SpawnEffect takes a pooled
 * object and turns it with GetRotation. SpawnEffect needs no SkillEffects instance, which lets
 * shield responses use it as well.
 */
#include "melee/skill/skill_effects.h"

#include <limits>

#include <glm/geometric.hpp>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/effects/framework_services.h"
#include "platform/framework/effects/object_pools.h"
#include "platform/framework/effects/sound_effects.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {

void SkillEffects::PlaySound(std::shared_ptr<runtime::AudioClip> clip,
                             const framework::ScriptArgs& args) const {
    runtime::SceneObject* self = args.Self();
    // An unset sound or a missing self ends the call quietly, so callers pass on what their getter
    // returned without checking it.
    if (clip == nullptr || self == nullptr) return;
    runtime::TimeMode mode = runtime::TimeMode::Unscaled;
    if (!UseUnscaledTime()) {
        // In caster time the sound follows the character's own time mode, or game time when self
        // is not a character.
        const auto* character = self->GetComponent<framework::CharacterHost>();
        mode = character != nullptr ? character->GetTimeMode() : runtime::TimeMode::Game;
    }
    const framework::SoundEffectConfig config(1.0f, PITCH, 0.0f, mode, 1.0f);
    framework::FrameworkServices::Get<framework::SoundEffects>(self->GetWorld())
        .Play(std::move(clip), config, self);
}

void SkillEffects::SpawnEffect(runtime::World& world,
                               const std::shared_ptr<runtime::ObjectTemplate>& effect,
                               const glm::vec3& point, const glm::vec3& direction) {
    if (effect == nullptr) return;
    framework::FrameworkServices::Get<framework::ObjectPools>(world).Pick(
        effect, point, GetRotation(direction), POOL_COUNT, POOL_DURATION);
}

glm::quat SkillEffects::GetRotation(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length is caught along with zero; both give
    // the identity rotation.
    if (!(length > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 normal = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const glm::vec3 delta = normal - up;
    // A look rotation needs a hint that is not parallel to its direction. For a strike of (0, 2,
    // 0) the normal equals up and delta is zero, so the X axis is used instead.
    const glm::vec3 hint =
        glm::dot(delta, delta) < 9.9999994e-11f ? glm::vec3(1.0f, 0.0f, 0.0f) : up;
    return runtime::LookRotation(-direction, hint);
}

void SkillEffects::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_SoundUse", m_SoundUse);
    visitor.Visit("m_SoundStrike", m_SoundStrike);
    visitor.Visit("m_SoundHit", m_SoundHit);
    visitor.Visit("m_SoundBlocked", m_SoundBlocked);
    visitor.Visit("m_SoundParried", m_SoundParried);
    visitor.Visit("m_HitEffect", m_HitEffect);
    visitor.Visit("m_HitPause", m_HitPause);
    // The hit-pause numbers are used clamped to at least 0.
    constexpr runtime::FieldRange NOT_NEGATIVE{0.0, std::numeric_limits<float>::max()};
    visitor.Visit("m_HitPauseTimeScale", m_HitPauseTimeScale, NOT_NEGATIVE);
    visitor.Visit("m_HitPauseDelay", m_HitPauseDelay, NOT_NEGATIVE);
    visitor.Visit("m_HitPauseDuration", m_HitPauseDuration, NOT_NEGATIVE);
    visitor.Visit("m_TimeScale", m_TimeScale);
}

// The unnamed parameter only selects the overload by type. NAMES is static because the returned
// span refers to it after the call ends.
std::span<const runtime::EnumName> EnumNamesOf(SkillTimeMode) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(SkillTimeMode::Unscaled, "Unscaled"),
        runtime::Named(SkillTimeMode::CasterTime, "CasterTime"),
    };
    return NAMES;
}

}  // namespace riposte::melee
