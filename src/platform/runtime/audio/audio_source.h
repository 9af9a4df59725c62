#pragma once

#include <memory>

#include "platform/runtime/audio/audio_clip.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

// Plays one audio clip at its object's position. Nothing is heard: the source keeps what it
// plays and for how long, on the clock of its time mode. A clip played at pitch p lasts
// length / p seconds of that clock (the end is fixed when playing starts); at a pitch of 0 or
// less it plays until stopped. Disabling the source stops it.
class AudioSource : public Component {
public:
    // The clip Play starts; may be none.
    const std::shared_ptr<AudioClip>& GetClip() const { return m_Clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { m_Clip = std::move(clip); }

    // Loudness, kept within [0, 1]; 1 by default.
    float GetVolume() const { return m_Volume; }
    void SetVolume(float volume);
    // Playback rate; 1 by default.
    float GetPitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }
    // 0 is flat (2D), 1 fully positional (3D); kept within [0, 1]; 0 by default.
    float GetSpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);
    // The clock the playback runs on; game time by default.
    TimeMode GetTimeMode() const { return m_TimeMode; }
    void SetTimeMode(TimeMode mode) { m_TimeMode = mode; }

    // Starts the clip from its beginning, on the current time mode's clock. Nothing happens
    // without a clip or while the source is not active and enabled.
    void Play();
    // Ends the playback at once.
    void Stop() { m_IsPlaying = false; }
    // True from Play until the clip has played out, Stop or a disable.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    float m_SpatialBlend = 0.0f;
    TimeMode m_TimeMode = TimeMode::Game;
    bool m_IsPlaying = false;
    // The playback's clock and its end on that clock (infinite at a non-positive pitch).
    TimeMode m_PlayingMode = TimeMode::Game;
    double m_End = 0.0;
};

}  // namespace riposte::runtime
