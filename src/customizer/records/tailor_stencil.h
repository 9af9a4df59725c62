#pragma once

#include <memory>
#include <string>

#include "platform/runtime/rendering/texture.h"

namespace riposte::customizer {

// A decal option offered by a picker of the customization interface; it is not saved itself.
// Choosing it records seven properties on the stencil's material slot and meshes: the texture
// `basePropertyName`, the floats `basePropertyName` + "_Offset_X", "_Offset_Y", "_Scale_X",
// "_Scale_Y", "_Rotation", and "_Tintable" (1 or 0).
struct Tailor_Stencil {
    std::string basePropertyName;
    std::shared_ptr<runtime::Texture> texture;  // may be none
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float scaleX = 0.0f;
    float scaleY = 0.0f;
    float rotation = 0.0f;
    bool tintable = false;
    int materialIndex = -1;
    std::string meshTag;
};

}  // namespace riposte::customizer
