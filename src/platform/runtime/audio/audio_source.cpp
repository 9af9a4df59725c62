/*
 * Models playback as an end time on a clock: Play fixes the end and IsPlaying compares the clock
 * with it, so no update per frame is needed.
 */
#include "platform/runtime/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/world/world.h"

namespace riposte::runtime {

namespace {

// Within [0, 1]; NaN reads 0.
float ClampLevel(float value) { return value > 0.0f ? std::min(value, 1.0f) : 0.0f; }

}  // namespace

void AudioSource::SetVolume(float volume) { m_Volume = ClampLevel(volume); }

void AudioSource::SetSpatialBlend(float blend) { m_SpatialBlend = ClampLevel(blend); }

void AudioSource::Play() {
    if (m_Clip == nullptr || !IsActiveAndEnabled()) return;
    // Kept apart from m_TimeMode so that a later SetTimeMode cannot make IsPlaying compare m_End
    // with a different clock.
    m_PlayingMode = m_TimeMode;
    const double start = GetWorld().GetTime().Now(m_PlayingMode);
    // A 3 second clip at pitch 1.5 started at 10 ends at 12.
    m_End = m_Pitch > 0.0f ? start + static_cast<double>(m_Clip->Length()) / m_Pitch
                           : std::numeric_limits<double>::infinity();
    m_IsPlaying = true;
}

bool AudioSource::IsPlaying() const {
    return m_IsPlaying && GetWorld().GetTime().Now(m_PlayingMode) < m_End;
}

}  // namespace riposte::runtime
