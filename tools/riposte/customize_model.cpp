/*
 * Builds the scene side of a customizable character in a World: a "Character" object carrying the
 * customizer component, with its mesh parts as children. Skin textures are registered under their
 * names in the World's resources. The customizer's tables are then filled by scanning the asset
 * database by type, and the component inside the World is returned by reference.
 */
#include "riposte/customize_model.h"

#include <memory>
#include <string>

#include "customizer/core/character_customization.h"
#include "customizer/core/character_shader.h"
#include "customizer/randomizer/scr_obj_outfits.h"
#include "customizer/randomizer/scr_obj_randomizer.h"
#include "customizer/records/scr_obj_apparel.h"
#include "customizer/records/scr_obj_hair.h"
#include "customizer/records/scr_obj_presets.h"
#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/mesh.h"
#include "platform/runtime/rendering/shader.h"
#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/world/world.h"

namespace riposte::command {
namespace {

// One `name` serves as object name, tag, mesh name and material name. The shader is shared between
// parts, but each part gets a material of its own, so a property written on one leaves the other
// alone.
void AddPart(runtime::SceneObject& character, const std::string& name,
             const std::shared_ptr<const runtime::Shader>& shader) {
    runtime::SceneObject& part = character.GetWorld().CreateObject(name, &character.GetTransform());
    part.SetTag(name);
    auto& renderer = part.AddComponent<runtime::SkinnedMeshRenderer>();
    renderer.SetSharedMesh(std::make_shared<runtime::Mesh>(name));
    renderer.SetSharedMaterials({std::make_shared<runtime::Material>(shader, name)});
}

// Scans in the order of Assets() and stops at the first match. Returns null when no asset has type
// T, so Presets, Randomizer and Outfits may each end up null.
template <class T>
std::shared_ptr<T> First(const runtime::AssetDatabase& assets) {
    for (const std::shared_ptr<runtime::Asset>& asset : assets.Assets()) {
        if (auto found = std::dynamic_pointer_cast<T>(asset)) return found;
    }
    return nullptr;
}

}  // namespace

customizer::CharacterCustomization& BuildCustomizableCharacter(
    runtime::World& world, const runtime::AssetDatabase& assets) {
    const std::shared_ptr<const runtime::Shader> shader = customizer::MakeCharacterShader();
    runtime::SceneObject& character = world.CreateObject("Character");
    auto& customizer = character.AddComponent<customizer::CharacterCustomization>();
    AddPart(character, "Body", shader);
    AddPart(character, "Head", shader);
    for (const char* part : {"Head", "Body"}) {
        for (const char* number : {"01", "02", "03"}) {
            const std::string name = std::string("T_Skin_") + part + "_" + number;
            world.Resources().Add(name, std::make_shared<runtime::Texture>(name));
        }
    }
    // The casts sort a mixed list by type: an asset goes into one table list at most, and other
    // types are passed over. Pushing in scan order is what ties a table's slot to its load order.
    for (const std::shared_ptr<runtime::Asset>& asset : assets.Assets()) {
        if (auto hair = std::dynamic_pointer_cast<customizer::scrObj_Hair>(asset)) {
            customizer.HairTables.push_back(hair);
        } else if (auto apparel = std::dynamic_pointer_cast<customizer::scrObj_Apparel>(asset)) {
            customizer.ApparelTables.push_back(apparel);
        }
    }
    customizer.Presets = First<customizer::scrObj_Presets>(assets);
    customizer.Randomizer = First<customizer::scrObj_Randomizer>(assets);
    customizer.Outfits = First<customizer::scrObj_Outfits>(assets);
    return customizer;
}

}  // namespace riposte::command
