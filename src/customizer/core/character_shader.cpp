/*
 * Builds the shader whose properties the customizer writes on a character's materials, such as the
 * _Neck_Shrink float set by setApparel. The skin tint starts white, the other colours black and
 * the floats at zero.
 */
#include "customizer/core/character_shader.h"

#include "platform/runtime/math/color.h"

namespace riposte::customizer {

std::shared_ptr<const runtime::Shader> MakeCharacterShader() {
    auto shader = std::make_shared<runtime::Shader>("Character");
    shader->AddTexture("_Color_Map")
        .AddTexture("_Hair_Shadow")
        .AddTexture("_Skin_Mask")
        .AddColor("_Skin_Tint", runtime::Color::WHITE)
        .AddColor("_Hair_Tint", runtime::Color::BLACK)
        .AddColor("_Eye_Color", runtime::Color::BLACK)
        .AddColor("_Lips_Color", runtime::Color::BLACK)
        .AddFloat("_Freckles_Strength", 0.0f)
        .AddFloat("_Neck_Shrink", 0.0f)
        .AddFloat("_HoverSamplePoint", 0.0f)
        .AddLocalKeyword("_CUSTOMIZATION");
    return shader;
}

}  // namespace riposte::customizer
