#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/runtime/audio/audio_clip.h"
#include "platform/runtime/audio/audio_source.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::framework {

// How one sound effect plays. Immutable.
class SoundEffectConfig {
public:
    // Full volume, pitch 1, no fade-in, game time, flat (2D).
    SoundEffectConfig() = default;
    SoundEffectConfig(float volume, glm::vec2 pitch, float transition, runtime::TimeMode mode,
                      float spatialBlend)
        : m_Volume(volume),
          m_Pitch(pitch),
          m_Transition(transition),
          m_Mode(mode),
          m_SpatialBlend(spatialBlend) {}

    // Loudness once faded in, 0 to 1.
    float Volume() const { return m_Volume; }
    // The pitch is drawn uniformly from [x, y] for every play.
    const glm::vec2& Pitch() const { return m_Pitch; }
    // Seconds over which the volume fades in, on the sound's clock; 0 for none.
    float Transition() const { return m_Transition; }
    // The clock the sound plays on.
    runtime::TimeMode Mode() const { return m_Mode; }
    // 0 flat, 1 fully positional.
    float SpatialBlend() const { return m_SpatialBlend; }

private:
    float m_Volume = 1.0f;
    glm::vec2 m_Pitch{1.0f, 1.0f};
    float m_Transition = 0.0f;
    runtime::TimeMode m_Mode = runtime::TimeMode::Game;
    float m_SpatialBlend = 0.0f;
};

// One voice of the sound-effect channel and the last sound it was given.
class SoundEffectPlay {
public:
    // The audio source that plays it; nullptr once destroyed.
    runtime::AudioSource* Voice() const { return m_Voice.Get(); }
    // The clip and the configuration it was played with.
    const std::shared_ptr<runtime::AudioClip>& Clip() const { return m_Clip; }
    const SoundEffectConfig& Config() const { return m_Config; }
    // The pitch drawn from the configuration's range.
    float Pitch() const { return m_Pitch; }
    // The object the sound follows; nullptr when none or destroyed.
    runtime::SceneObject* Source() const { return m_Source.Get(); }
    // When it started, on its clock.
    double StartTime() const { return m_StartTime; }
    // True while its voice plays it.
    bool IsPlaying() const { return m_Voice && m_Voice->IsPlaying(); }

private:
    friend class SoundEffects;

    runtime::Ref<runtime::AudioSource> m_Voice;
    std::shared_ptr<runtime::AudioClip> m_Clip;
    SoundEffectConfig m_Config;
    float m_Pitch = 1.0f;
    runtime::Ref<runtime::SceneObject> m_Source;
    double m_StartTime = 0.0;
};

// The World's sound-effect channel (a framework service, see FrameworkServices): fire-and-forget
// sounds on a set of voices, audio sources on children of the services object. A sound takes a
// voice that is not playing, a new voice when every one is; in each Update a playing voice
// follows its source object and fades its volume in. Pitches come from the World's random
// source, so a seeded World repeats them. A voice destroyed by someone else is replaced.
class SoundEffects : public runtime::Component {
public:
    // Plays `clip` with `config` at `source` (none for a sound without a place). Returns the
    // play's record, valid until the next Play; nullptr (nothing plays) without a clip.
    const SoundEffectPlay* Play(std::shared_ptr<runtime::AudioClip> clip,
                                const SoundEffectConfig& config, runtime::SceneObject* source);

    // Every voice with its last sound, in creation order; valid until the next Play.
    std::span<const SoundEffectPlay> Voices() const { return m_Voices; }

protected:
    void Update() override;

private:
    SoundEffectPlay& FreeVoice();
    static void Follow(const SoundEffectPlay& play);

    std::vector<SoundEffectPlay> m_Voices;
};

}  // namespace riposte::framework
