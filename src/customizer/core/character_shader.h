#pragma once

#include <memory>

#include "platform/runtime/rendering/shader.h"

namespace riposte::customizer {

// A shader named "Character" declaring what the customizer and the randomizer write on a
// character's materials: the colour map, hair shadow and skin mask textures, the skin, hair,
// eye and lip colours, the freckles strength, the neck shrink and the hover sample point, and
// the local keyword "_CUSTOMIZATION". A game's own character shader declares the same.
std::shared_ptr<const runtime::Shader> MakeCharacterShader();

}  // namespace riposte::customizer
