/*
 * Adjusts an item's object tree in two independent passes over its skinned renderers.
 * GiveBlendshapes sets shape values through a BlendshapeManager on each renderer's object, and
 * TintApparel writes colours and a print into the materials. No state is kept here; the results
 * live in the instance's components and materials.
 */
#include "customizer/apparel/item_fitting.h"

#include <algorithm>

#include "customizer/body/i_body_customization.h"
#include "customizer/core/blendshape_manager.h"
#include "platform/runtime/animation/skinned_mesh_renderer.h"

namespace riposte::customizer {

namespace {

constexpr std::string_view MAIN_TINT = "_Tint";
constexpr std::string_view TINT_R = "_Tint_R";
constexpr std::string_view TINT_G = "_Tint_G";
constexpr std::string_view TINT_B = "_Tint_B";
constexpr std::string_view PRINT = "_Print";

}  // namespace

void GiveBlendshapes(runtime::SceneObject& instance, std::span<const Tailor_Property> blendshapes) {
    std::vector<runtime::SkinnedMeshRenderer*> renderers;
    instance.GetComponentsInChildren(renderers);
    for (runtime::SkinnedMeshRenderer* renderer : renderers) {
        runtime::SceneObject& object = renderer->GetSceneObject();
        auto* manager = object.GetComponent<BlendshapeManager>();
        // An existing manager is reused, so calling this again on the same instance does not add a
        // second one.
        if (manager == nullptr) manager = &object.AddComponent<BlendshapeManager>();
        manager->parseBlendshapes();
        for (const Tailor_Property& blendshape : blendshapes) {
            // Body-shaping keys are left out; every other key goes to each renderer's manager.
            if (IsBodyShapingKey(blendshape.propertyName)) continue;
            manager->setBlendshape(blendshape.propertyName, blendshape.floatValue);
        }
    }
}

void TintApparel(runtime::SceneObject& instance,
                 const std::vector<Tailor_Apparel_Material_Definition>& definitions,
                 const std::shared_ptr<runtime::Texture>& transparentPrint) {
    std::vector<runtime::SkinnedMeshRenderer*> renderers;
    instance.GetComponentsInChildren(renderers);
    for (runtime::SkinnedMeshRenderer* renderer : renderers) {
        // The shorter list decides: three definitions on two materials leave the third unused, and
        // one definition on two materials leaves the second material as it was.
        const int slots =
            std::min(static_cast<int>(definitions.size()), renderer->GetMaterialCount());
        for (int k = 0; k < slots; ++k) {
            const std::shared_ptr<runtime::Material>& material = renderer->GetMaterial(k);
            // An empty slot still uses up its index, so definition k stays paired with slot k.
            if (material == nullptr) continue;
            const Tailor_Apparel_Material_Definition& definition =
                definitions[static_cast<std::size_t>(k)];
            material->SetColor(MAIN_TINT, definition.MainTint);
            material->SetColor(TINT_R, definition.TintR);
            material->SetColor(TINT_G, definition.TintG);
            material->SetColor(TINT_B, definition.TintB);
            const std::shared_ptr<runtime::Texture>& print =
                definition.Print != nullptr ? definition.Print : transparentPrint;
            // The transparent print replaces one left by an earlier definition; with neither
            // available, the material keeps its current texture.
            if (print != nullptr) material->SetTexture(PRINT, print);
        }
    }
}

}  // namespace riposte::customizer
