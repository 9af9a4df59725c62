#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "customizer/records/tailor_apparel_material.h"
#include "customizer/records/tailor_property.h"
#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

// The texture an apparel material slot prints when its definition has no print of its own.
inline constexpr std::string_view TRANSPARENT_PRINT = "T_Transparent";

// Gives every active skinned mesh of a new hair or apparel `instance` a BlendshapeManager (its
// own, when it already has one) with a fresh name map, and sets each of `blendshapes` on it.
// Body-shaping keys are skipped, even where a mesh has a shape of that name.
void GiveBlendshapes(runtime::SceneObject& instance, std::span<const Tailor_Property> blendshapes);

// Tints every active skinned mesh of an apparel `instance`: material slot k of each renderer
// (its own instance) takes definition k ("_Tint", "_Tint_R", "_Tint_G", "_Tint_B", and "_Print"
// from the definition's print or else `transparentPrint`), for k below both the number of
// definitions and the renderer's number of materials. A missing transparent print leaves
// "_Print" as it was.
void TintApparel(runtime::SceneObject& instance,
                 const std::vector<Tailor_Apparel_Material_Definition>& definitions,
                 const std::shared_ptr<runtime::Texture>& transparentPrint);

}  // namespace riposte::customizer
