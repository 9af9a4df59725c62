/*
 * Plays fire-and-forget sounds on a growing list of voices. Play takes a record from FreeVoice,
 * fills it, sets up its audio source and starts it; Update then moves and fades whatever is still
 * playing. Records sit by value in one vector, so a later Play can move or overwrite a record it
 * returned earlier.
 */
#include "platform/framework/effects/sound_effects.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/world/world.h"

namespace riposte::framework {

SoundEffectPlay& SoundEffects::FreeVoice() {
    // Dropping records whose audio source was destroyed lets Play dereference the returned voice
    // without a check.
    std::erase_if(m_Voices, [](const SoundEffectPlay& play) { return play.Voice() == nullptr; });
    for (SoundEffectPlay& play : m_Voices) {
        if (!play.IsPlaying()) return play;
    }
    runtime::SceneObject& object = GetWorld().CreateObject("Sound Effect", &GetTransform());
    SoundEffectPlay& play = m_Voices.emplace_back();
    play.m_Voice = &object.AddComponent<runtime::AudioSource>();
    return play;
}

const SoundEffectPlay* SoundEffects::Play(std::shared_ptr<runtime::AudioClip> clip,
                                          const SoundEffectConfig& config,
                                          runtime::SceneObject* source) {
    if (clip == nullptr) return nullptr;
    SoundEffectPlay& play = FreeVoice();
    runtime::AudioSource& voice = *play.Voice();
    play.m_Clip = std::move(clip);
    play.m_Config = config;
    play.m_Pitch = GetWorld().GetRandom().Range(config.Pitch().x, config.Pitch().y);
    play.m_Source = source;
    play.m_StartTime = GetWorld().GetTime().Now(config.Mode());
    voice.SetClip(play.m_Clip);
    // A fading sound starts silent, so it isn't heard at full volume before the first Update.
    voice.SetVolume(config.Transition() > 0.0f ? 0.0f : config.Volume());
    voice.SetPitch(play.m_Pitch);
    voice.SetTimeMode(config.Mode());
    voice.SetSpatialBlend(config.SpatialBlend());
    Follow(play);
    voice.Play();
    return &play;
}

void SoundEffects::Follow(const SoundEffectPlay& play) {
    // Without a live source the voice stays where it is.
    if (const runtime::SceneObject* source = play.Source()) {
        play.Voice()->GetTransform().SetPosition(source->GetTransform().Position());
    }
}

void SoundEffects::Update() {
    const runtime::Time& time = GetWorld().GetTime();
    for (const SoundEffectPlay& play : m_Voices) {
        if (!play.IsPlaying()) continue;
        Follow(play);
        const SoundEffectConfig& config = play.Config();
        if (config.Transition() > 0.0f) {
            // Measured on the sound's own clock: volume 0.8 with a 2 s transition gives 0.8 * 0.25
            // = 0.2 after 0.5 s.
            const double elapsed = time.Now(config.Mode()) - play.StartTime();
            const float faded = static_cast<float>(elapsed / config.Transition());
            play.Voice()->SetVolume(config.Volume() * std::min(faded, 1.0f));
        }
    }
}

}  // namespace riposte::framework
