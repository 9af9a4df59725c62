#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/framework/values/value_getter.h"
#include "platform/runtime/audio/audio_clip.h"

namespace riposte::framework {

// A designer-set source of a sound.
using AudioClipGetter = ValueGetter<std::shared_ptr<runtime::AudioClip>>;

// The getter kind of one chosen sound, whatever the args. The clip is an asset reference
// ("m_Clip", written by the clip's name and resolved through the AssetDatabase when read, so an
// unknown name fails the read). Registered as "GetAudioClipInstance".
class GetAudioClipInstance final : public ValueGetterKind<std::shared_ptr<runtime::AudioClip>> {
public:
    // No clip (readers then fill it), or `clip`.
    GetAudioClipInstance() = default;
    explicit GetAudioClipInstance(std::shared_ptr<runtime::AudioClip> clip)
        : m_Clip(std::move(clip)) {}

    // A ready getter of `clip` (none allowed).
    static AudioClipGetter Create(std::shared_ptr<runtime::AudioClip> clip);

    // The chosen clip, whatever the args.
    std::shared_ptr<runtime::AudioClip> Get(const ScriptArgs& args) const override;
    // The clip's name; "(none)" without a clip.
    std::string ToString() const override;
    // Written as {"type": ..., "m_Clip": <asset name> or null}.
    void Fields(runtime::FieldVisitor& visitor) override;

private:
    std::shared_ptr<runtime::AudioClip> m_Clip;
};

}  // namespace riposte::framework
