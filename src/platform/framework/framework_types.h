#pragma once

#include "platform/runtime/serialization/type_registry.h"

namespace riposte::framework {

// Registers the framework's polymorphic classes by class name, so authored data can name them:
// the constant getter kinds "GetNumberConstant", "GetTextConstant", "GetBoolConstant" and
// "GetColorConstant"; the scene-object kinds "GetSceneObjectInstance", "GetSceneObjectSelf" and
// "GetGameObjectPlayer"; the asset and resource kinds "GetAudioClipInstance", "GetSpriteInstance"
// and "GetObjectTemplateInstance";
// the location kinds "GetLocationNone", "GetLocationConstant",
// "GetLocationSelf", "GetLocationTarget" and "GetLocationTrack"; the instruction track
// "TrackInstructions" and its "ClipInstruction"; the 2D input sources
// "InputVector2MotionSecondary" and "InputVector2MousePosition"; the data assets "BoneMask",
// "ReactionAsset", "GlobalNameVariables" and "GlobalListVariables" and the runtime's
// (runtime::RegisterRuntimeAssetTypes: "AnimationClip", "AudioClip"); and the variable value
// types by type id ("number", "string", "boolean", "scene-object").
// Call once per registry (a second call is an ArgumentError, as every duplicate registration).
void RegisterFrameworkTypes(runtime::TypeRegistry& types);

}  // namespace riposte::framework
