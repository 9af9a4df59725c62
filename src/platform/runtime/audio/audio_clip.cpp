/*
 * Holds a clip's length at zero or above, whether it comes from the constructor, the setter or a
 * document.
 */
#include "platform/runtime/audio/audio_clip.h"

#include <limits>
#include <utility>

#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::runtime {

AudioClip::AudioClip(std::string name, float length) {
    SetName(std::move(name));
    SetLength(length);
}

// NaN fails the comparison, so it is stored as 0 too.
void AudioClip::SetLength(float seconds) { m_Length = seconds > 0.0f ? seconds : 0.0f; }

void AudioClip::Fields(FieldVisitor& visitor) {
    Asset::Fields(visitor);
    visitor.Visit("m_Length", m_Length, FieldRange{0.0, std::numeric_limits<float>::max()});
    // The visitor is handed the field itself, so a value just read still has to pass through the
    // clamp.
    if (visitor.IsReading()) SetLength(m_Length);
}

}  // namespace riposte::runtime
