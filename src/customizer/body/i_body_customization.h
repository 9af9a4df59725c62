#pragma once

#include <string_view>

namespace riposte::customizer {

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
