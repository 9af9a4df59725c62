#pragma once

#include <memory>
#include <string_view>

#include "platform/framework/values/t_get_asset.h"
#include "platform/framework/values/value_getter.h"
#include "platform/runtime/audio/audio_clip.h"

namespace riposte::framework {

// A designer-set source of a sound.
using AudioClipGetter = ValueGetter<std::shared_ptr<runtime::AudioClip>>;

// The getter kind of one chosen sound, whatever the args. The clip is an asset reference
// ("m_Clip", written by the clip's name and resolved through the AssetDatabase when read, so an
// unknown name fails the read); its text is the clip's name or "(none)". Registered as
// "GetAudioClipInstance".
class GetAudioClipInstance final
    : public TGetAsset<GetAudioClipInstance, std::shared_ptr<runtime::AudioClip>,
                       runtime::AudioClip> {
public:
    static constexpr std::string_view FIELD = "m_Clip";
    using TGetAsset::TGetAsset;
};

}  // namespace riposte::framework
