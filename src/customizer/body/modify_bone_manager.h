#pragma once

#include <string_view>
#include <vector>

#include "customizer/body/i_body_customization.h"
#include "customizer/body/modify_bone.h"
#include "customizer/core/character_customization.h"
#include "customizer/records/tailor_modify_type.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::customizer {

// Turns a character's body-shaping keys ("BodyCustomization_Height" with a value) into the
// values of the ModifyBone components of the modifications each key drives. It sits under the
// character root; the customizer hands it every key.
//
// The bones are the active ModifyBone components at and below its object when it awakes (the
// skeleton must be in place by then); bones added later are not modified. It remembers five
// inputs that later keys blend against, from hip, waist and shoulder 0 and height and head
// scale 1.
class ModifyBone_Manager : public runtime::Component, public IBodyCustomization {
public:
    // The remembered inputs: the last hip, waist and shoulder values, and the height and head
    // scale they map to.
    float hipScale = 0.0f;
    float waistScale = 0.0f;
    float shoulderWidth = 0.0f;
    float height = 1.0f;
    float headScale = 1.0f;

    // Applies one body-shaping key; keys it does not know do nothing. The compound key
    // "BodyCustomization_Weight" sets eleven keys, and "BodyCustomization_NeckScale" the
    // blendshape "mod_neck_fat", through the customizer above (recorded in its Blendshapes);
    // without a customizer the weight's keys are applied here unrecorded and the neck's
    // blendshape is skipped.
    void setModifyValue(std::string_view modifyType, float value) override;

    // Appends the bones serving `type`, in their order, to `out`.
    void getModifyScripts(Tailor_ModifyType type, std::vector<ModifyBone*>& out) const;

protected:
    void Awake() override;

private:
    // Sets modification `type` to `x` on every bone serving it.
    void Set(Tailor_ModifyType type, float x);
    // The head bones follow headScale / height, the Height bones height.
    void SetHeadAndHeight();
    // Sets a key through the customizer with recording, or here when there is none.
    void SetRecorded(std::string_view key, float value);
    // The customizer above, found on first need.
    CharacterCustomization* Customizer();

    runtime::Ref<CharacterCustomization> customizer;
    std::vector<runtime::Ref<ModifyBone>> modifyBones;
};

}  // namespace riposte::customizer
