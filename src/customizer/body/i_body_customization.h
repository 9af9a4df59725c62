#pragma once

#include <string_view>

namespace riposte::customizer {

// Blendshape entries whose name contains this are body-shaping keys, never mesh blendshapes.
inline constexpr std::string_view BODY_CUSTOMIZATION = "BodyCustomization";

// True for a body-shaping key ("BodyCustomization_Height").
inline bool IsBodyShapingKey(std::string_view name) {
    return name.find(BODY_CUSTOMIZATION) != std::string_view::npos;
}

// What a character's body-shaping keys ("BodyCustomization_Height" with a value) are handed to:
// the component under the character that turns them into bone scales and offsets
// (ModifyBone_Manager). The customizer finds the first component implementing it under the
// character each time a key is set; without one, keys change nothing.
class IBodyCustomization {
public:
    virtual ~IBodyCustomization() = default;

    // Applies one body-shaping key; keys it does not know do nothing.
    virtual void setModifyValue(std::string_view modifyType, float value) = 0;
};

}  // namespace riposte::customizer
