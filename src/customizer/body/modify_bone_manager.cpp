/*
 * Translates named body-shaping values into scales, offsets and angles, and pushes them to the
 * bones that serve each modification. Awake collects the bones, setModifyValue picks the formula
 * for a key, and Set hands the result to the matching bones. Waist, hips and shoulders share the
 * waist rings, and head and height share the head scale, so their inputs are remembered and the
 * outcome can depend on the order in which keys arrive. The weight key fans out into other keys,
 * which come back through setModifyValue when there is no customizer.
 */
#include "customizer/body/modify_bone_manager.h"

#include <algorithm>

#include "customizer/core/character_customization.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

namespace {

using runtime::Clamp01;
using runtime::LerpUnclamped;
using Type = Tailor_ModifyType;

// These keys have their own branches in setModifyValue because they drive several modifications,
// blend with remembered inputs or involve the customizer. Keys that map to a single modification
// belong in LINEAR_KEYS.
constexpr std::string_view HEIGHT_KEY = "BodyCustomization_Height";
constexpr std::string_view HEAD_SCALE_KEY = "BodyCustomization_HeadScale";
constexpr std::string_view WAIST_KEY = "BodyCustomization_WaistSize";
constexpr std::string_view HIP_KEY = "BodyCustomization_HipWidth";
constexpr std::string_view SHOULDER_KEY = "BodyCustomization_ShoulderWidth";
constexpr std::string_view NECK_SCALE_KEY = "BodyCustomization_NeckScale";
constexpr std::string_view WEIGHT_KEY = "BodyCustomization_Weight";
// The neck key also thickens the neck's mesh through this blendshape.
constexpr std::string_view NECK_FAT_SHAPE = "mod_neck_fat";

// A key that sets one modification to L(from, to, v), with v clamped to 0 to 1 first when
// `clampInput` is set.
struct LinearKey {
    std::string_view key;
    Type type;
    float from;
    float to;
    bool clampInput;
};
// Without clamping, values outside 0 to 1 extrapolate: ThighScale gives 1.1 at 0.5 and 0.9 at
// -0.5. With clamping they stop at the ends, so ButtSize at 2 stays at 1.4.
constexpr LinearKey LINEAR_KEYS[] = {
    {"BodyCustomization_ThighScale", Type::ThighScale, 1.0f, 1.2f, false},
    {"BodyCustomization_CalfScale", Type::CalfScale, 1.0f, 1.2f, false},
    {"BodyCustomization_UpperArmScale", Type::UpperArmScale, 1.0f, 1.2f, false},
    {"BodyCustomization_LowerArmScale", Type::LowerArmScale, 1.0f, 1.2f, false},
    {"BodyCustomization_ButtSize", Type::ButtSize, 1.0f, 1.4f, true},
    {"BodyCustomization_BreastSize", Type::BreastSize, 1.0f, 1.5f, true},
    {"BodyCustomization_TorsoHeight", Type::TorsoHeight, 0.0f, 2.0f, true},
    {"BodyCustomization_NeckLength", Type::NeckLength, 0.0f, 1.0f, false},
    {"BodyCustomization_FootRotation", Type::FootRotation, 0.0f, 1.0f, false},
    {"BodyCustomization_BallRotation", Type::BallRotation, 0.0f, 1.0f, false},
    {"BodyCustomization_HeightOffset", Type::HeightOffset, 0.0f, 1.0f, false},
};

// One key the weight sets, in order, to the weight limited to [min, max].
struct WeightShare {
    std::string_view key;
    float min;
    float max;
};
// The order matters: the waist entry sets both neighbouring rings, then the shoulder and hip
// entries overwrite the upper and lower one with their own blends. Entries whose limits are both 0
// reset their key to 0 at any weight. A weight of 1 gives waist 1, shoulders 0.15 and hips 0.4.
constexpr WeightShare WEIGHT_SHARES[] = {
    {"BodyCustomization_WaistSize", -0.6f, 1.0f},
    {"BodyCustomization_ShoulderWidth", -0.6f, 0.15f},
    {"BodyCustomization_HipWidth", -0.2f, 0.4f},
    {"BodyCustomization_ThighScale", -0.5f, 0.75f},
    {"BodyCustomization_CalfScale", -0.5f, 0.75f},
    {"BodyCustomization_UpperArmScale", -0.5f, 0.75f},
    {"BodyCustomization_LowerArmScale", -0.5f, 0.75f},
    {"BodyCustomization_NeckScale", -0.25f, 0.75f},
    {"BodyCustomization_TorsoHeight", 0.0f, 0.0f},
    {"BodyCustomization_BreastSize", 0.0f, 0.0f},
    {"BodyCustomization_ButtSize", 0.0f, 0.0f},
};

// The waist's own scale at value v, and the range its blended rings are kept in.
float WaistScaleOf(float v) { return LerpUnclamped(1.0f, 1.4f, v); }
// These limits equal WaistScaleOf at 0 and at 1, so a negative waist value narrows the middle of
// the waist but adds no narrowing of its own to the rings.
constexpr float RING_MIN = 1.0f;
constexpr float RING_MAX = 1.4f;
// The legs spread with the hips, but only so far outwards.
constexpr float LEGS_MIN = -2.5f;
// With the slope of 2.5 used for the hips, this limit is reached at a hip value of 0.4 and the
// lower one at -1.
constexpr float LEGS_MAX = 1.0f;
constexpr float HALF = 0.5f;

}  // namespace

void ModifyBone_Manager::Awake() {
    std::vector<ModifyBone*> bones;
    GetSceneObject().GetComponentsInChildren(bones);
    // The bones are kept as references and not as raw pointers, so each use fetches the bone again
    // and skips those that come back null.
    modifyBones.assign(bones.begin(), bones.end());
    Customizer();
}

void ModifyBone_Manager::setModifyValue(std::string_view modifyType, float value) {
    const float v = value;
    if (modifyType == HEIGHT_KEY) {
        height = LerpUnclamped(1.0f, 1.05f, v);
        SetHeadAndHeight();
    } else if (modifyType == HEAD_SCALE_KEY) {
        headScale = LerpUnclamped(1.0f, 1.1f, v);
        SetHeadAndHeight();
    } else if (modifyType == WAIST_KEY) {
        // Stored unclamped; the hip and shoulder branches clamp it to 0 to 1 when they read it.
        waistScale = v;
        const float waist = WaistScaleOf(v);
        const float ring = std::clamp(waist, RING_MIN, RING_MAX);
        Set(Type::MidWaistSize, waist);
        // Each ring is the midpoint between the waist and its neighbour. Waist 0.5 with hips 0
        // gives a middle of 1.2 and a lower ring of (1.0 + 1.2) / 2 = 1.1. Waist -0.6 gives a
        // middle of 0.76, while its share in the rings stays at 1.0.
        Set(Type::LowerWaistSize, LerpUnclamped(WaistScaleOf(hipScale), ring, HALF));
        Set(Type::UpperWaistSize, LerpUnclamped(WaistScaleOf(shoulderWidth), ring, HALF));
    } else if (modifyType == HIP_KEY) {
        hipScale = v;
        const float hips = LerpUnclamped(1.0f, 1.2f, v);
        Set(Type::HipWidth, hips);
        // The hips enter here with their own scale, not with WaistScaleOf as in the waist branch,
        // so the last key set decides the ring. Hips 1 and waist 0 give 1.1 when the hips come
        // last and 1.2 when the waist does.
        Set(Type::LowerWaistSize, LerpUnclamped(hips, WaistScaleOf(Clamp01(waistScale)), HALF));
        Set(Type::LegsWidth, std::clamp(LerpUnclamped(0.0f, 2.5f, v), LEGS_MIN, LEGS_MAX));
    } else if (modifyType == SHOULDER_KEY) {
        shoulderWidth = v;
        // This is an offset, which ModifyBone divides by 100: a shoulder value of 1 becomes 1.5
        // here and moves the constraint object by 0.015 units.
        Set(Type::ShoulderWidth, LerpUnclamped(0.0f, 1.5f, v));
        Set(Type::UpperTorsoSize, LerpUnclamped(1.0f, 1.1f, v));
        Set(Type::UpperWaistSize,
            LerpUnclamped(WaistScaleOf(v), WaistScaleOf(Clamp01(waistScale)), HALF));
    } else if (modifyType == NECK_SCALE_KEY) {
        // The blendshape takes only the 0 to 1 part, while the scale below follows the raw value:
        // -0.25 leaves the shape at 0 and thins the neck to 0.95.
        if (CharacterCustomization* owner = Customizer()) {
            owner->setBlendshapeByName(NECK_FAT_SHAPE, Clamp01(v), true);
        }
        Set(Type::NeckScale, LerpUnclamped(1.0f, 1.2f, v));
    } else if (modifyType == WEIGHT_KEY) {
        // No share names the weight key itself, so the nested calls end after one level.
        for (const WeightShare& share : WEIGHT_SHARES)
            SetRecorded(share.key, std::clamp(v, share.min, share.max));
    } else {
        for (const LinearKey& linear : LINEAR_KEYS) {
            if (modifyType != linear.key) continue;
            Set(linear.type,
                LerpUnclamped(linear.from, linear.to, linear.clampInput ? Clamp01(v) : v));
            return;
        }
    }
}

void ModifyBone_Manager::getModifyScripts(Tailor_ModifyType type,
                                          std::vector<ModifyBone*>& out) const {
    for (const runtime::Ref<ModifyBone>& ref : modifyBones) {
        ModifyBone* bone = ref.Get();
        if (bone != nullptr && bone->Type == type) out.push_back(bone);
    }
}

void ModifyBone_Manager::Set(Tailor_ModifyType type, float x) {
    for (const runtime::Ref<ModifyBone>& ref : modifyBones) {
        ModifyBone* bone = ref.Get();
        if (bone == nullptr || bone->Type != type) continue;
        // Modify takes its input from currentValue, so the value must be stored before the call.
        bone->currentValue = x;
        bone->Modify();
    }
}

// Dividing by the height makes the product of the two scales equal headScale, so growing the body
// does not grow the head. With headScale 1.1 and height 1.05 the head bones get about 1.048. The
// height must not be 0, which holds for any height value above -20. Both keys call this because
// either one changes the quotient.
void ModifyBone_Manager::SetHeadAndHeight() {
    Set(Type::HeadSize, headScale / height);
    Set(Type::Height, height);
}

void ModifyBone_Manager::SetRecorded(std::string_view key, float value) {
    if (CharacterCustomization* owner = Customizer()) {
        owner->setBlendshapeByName(key, value, true);
    } else {
        setModifyValue(key, value);
    }
}

CharacterCustomization* ModifyBone_Manager::Customizer() {
    // The search is repeated on each call until it finds a customizer, so one that was not there
    // during Awake can still be picked up later.
    if (!customizer) customizer = GetSceneObject().GetComponentInParent<CharacterCustomization>();
    return customizer.Get();
}

}  // namespace riposte::customizer
