/*
 * Implements a getter kind that hands out one shared audio clip whatever the args, shows its name
 * or "(none)" as text, and exposes the clip as its one serialized field.
 */
#include "platform/framework/values/audio_clip_getters.h"

namespace riposte::framework {

AudioClipGetter GetAudioClipInstance::Create(std::shared_ptr<runtime::AudioClip> clip) {
    return AudioClipGetter(std::make_unique<GetAudioClipInstance>(std::move(clip)));
}

std::shared_ptr<runtime::AudioClip> GetAudioClipInstance::Get(const ScriptArgs& /*args*/) const {
    return m_Clip;
}

std::string GetAudioClipInstance::ToString() const {
    return m_Clip != nullptr ? m_Clip->Name() : std::string("(none)");
}

void GetAudioClipInstance::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Clip", m_Clip);
}

}  // namespace riposte::framework
