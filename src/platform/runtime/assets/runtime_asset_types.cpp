/*
 * Ties two asset classes to the type names they are loaded by, each registered with Asset as its
 * base.
 */
#include "platform/runtime/assets/runtime_asset_types.h"

#include "platform/runtime/animation/animation_clip.h"
#include "platform/runtime/audio/audio_clip.h"

namespace riposte::runtime {

void RegisterRuntimeAssetTypes(TypeRegistry& types) {
    types.Register<AnimationClip, Asset>("AnimationClip");
    types.Register<AudioClip, Asset>("AudioClip");
}

}  // namespace riposte::runtime
