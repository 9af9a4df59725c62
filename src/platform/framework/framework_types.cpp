/*
 * Fills a type registry with the framework's concrete classes, pairing each with the base it is
 * looked up under and the name that authored data uses for it. Most entries are made directly
 * here; the runtime's assets and the variable value types are added by their own functions, called
 * from here with the same registry.
 */
#include "platform/framework/framework_types.h"

#include "platform/framework/animation/bone_mask.h"
#include "platform/framework/input/pointer_input_sources.h"
#include "platform/framework/locations/location_getters.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/timeline/clip_instruction.h"
#include "platform/framework/timeline/track_instructions.h"
#include "platform/framework/values/audio_clip_getters.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/framework/values/resource_getters.h"
#include "platform/framework/values/scene_object_getters.h"
#include "platform/framework/variables/built_in_values.h"
#include "platform/framework/variables/global_list_variables.h"
#include "platform/framework/variables/global_name_variables.h"
#include "platform/runtime/assets/runtime_asset_types.h"

namespace riposte::framework {

void RegisterFrameworkTypes(runtime::TypeRegistry& types) {
    // The first template argument is the concrete class and the second the base a field holds it
    // by. The string is what data stores, so changing one breaks the data that already uses it.
    types.Register<GetNumberConstant, ValueGetterKind<double>>("GetNumberConstant");
    types.Register<GetTextConstant, ValueGetterKind<std::string>>("GetTextConstant");
    types.Register<GetBoolConstant, ValueGetterKind<bool>>("GetBoolConstant");
    // Scene-object getters share a base whose value is a Ref, which reads as null once its object
    // is destroyed, so users of these getters have to allow for a missing object.
    types.Register<GetSceneObjectInstance, ValueGetterKind<runtime::Ref<runtime::SceneObject>>>(
        "GetSceneObjectInstance");
    types.Register<GetSceneObjectSelf, ValueGetterKind<runtime::Ref<runtime::SceneObject>>>(
        "GetSceneObjectSelf");
    types.Register<GetColorConstant, ValueGetterKind<runtime::Color>>("GetColorConstant");
    types.Register<GetDirectionConstant, ValueGetterKind<glm::vec3>>("GetDirectionConstant");
    types.Register<GetGameObjectPlayer, ValueGetterKind<runtime::Ref<runtime::SceneObject>>>(
        "GetGameObjectPlayer");
    // Resource getters are registered for shared pointers, so the base must match the pointer type
    // exactly, not just the resource class.
    types.Register<GetAudioClipInstance, ValueGetterKind<std::shared_ptr<runtime::AudioClip>>>(
        "GetAudioClipInstance");
    types.Register<GetSpriteInstance, ValueGetterKind<std::shared_ptr<runtime::Sprite>>>(
        "GetSpriteInstance");
    types.Register<GetObjectTemplateInstance,
                   ValueGetterKind<std::shared_ptr<runtime::ObjectTemplate>>>(
        "GetObjectTemplateInstance");
    // This already covers the runtime's own assets; calling it separately on the same registry
    // would register those names twice, which is an error.
    runtime::RegisterRuntimeAssetTypes(types);
    types.Register<BoneMask, runtime::Asset>("BoneMask");
    types.Register<ReactionAsset, runtime::Asset>("ReactionAsset");

    // All location kinds share one base, so a field holding a location getter can name any of the
    // five.
    types.Register<GetLocationNone, ValueGetterKind<LocationRef>>("GetLocationNone");
    types.Register<GetLocationConstant, ValueGetterKind<LocationRef>>("GetLocationConstant");
    types.Register<GetLocationSelf, ValueGetterKind<LocationRef>>("GetLocationSelf");
    types.Register<GetLocationTarget, ValueGetterKind<LocationRef>>("GetLocationTarget");
    types.Register<GetLocationTrack, ValueGetterKind<LocationRef>>("GetLocationTrack");

    // Tracks and clips have separate bases, so one can't be named where the other is expected.
    types.Register<TrackInstructions, TimelineTrack>("TrackInstructions");
    types.Register<ClipInstruction, TimelineClip>("ClipInstruction");

    // These are the names written as "type" in the "m_Input" field of a Vector2InputProperty.
    types.Register<InputVector2MotionSecondary, Vector2InputSource>("InputVector2MotionSecondary");
    types.Register<InputVector2MousePosition, Vector2InputSource>("InputVector2MousePosition");

    // Value types add themselves, keyed by type id instead of class name.
    ValueNumber::RuntimeInit(types);
    ValueString::RuntimeInit(types);
    ValueBool::RuntimeInit(types);
    ValueSceneObject::RuntimeInit(types);
    types.Register<GlobalNameVariables, runtime::Asset>("GlobalNameVariables");
    types.Register<GlobalListVariables, runtime::Asset>("GlobalListVariables");
}

}  // namespace riposte::framework
