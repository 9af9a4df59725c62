/*
 * Builds the scene that records are applied to, in a world owned by the CustomizerScene. The
 * helpers make one character shader, the skinned parts and the item templates, and that single
 * shader is shared by all their materials. The constructor creates the character with its
 * customizer and parts, fills the hair and apparel tables, and only then steps the world once, so
 * the customizer has its whole setup in place during that step.
 */
#include "support/customizer_scene.h"

#include <memory>
#include <string>
#include <string_view>

#include "customizer/body/i_body_customization.h"
#include "customizer/records/scr_obj_apparel.h"
#include "customizer/records/scr_obj_hair.h"
#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/mesh.h"
#include "platform/runtime/rendering/shader.h"
#include "platform/runtime/rendering/texture.h"
#include "platform/runtime/resources/object_template.h"

namespace riposte::fuzz {
namespace {

// Takes body-shaping keys and keeps nothing.
class BodyShaping final : public runtime::Component, public customizer::IBodyCustomization {
public:
    // The parameters are unnamed because both are dropped; a call succeeds for any key and any
    // value.
    void setModifyValue(std::string_view /*modifyType*/, float /*value*/) override {}
};

std::shared_ptr<const runtime::Shader> CharacterShader() {
    auto shader = std::make_shared<runtime::Shader>("Character");
    // Property names have to match exactly what is written later: _Hair_Shadow, _Hair_Tint and
    // _Skin_Mask are named again in the tables built by the constructor, and _Tint and _Print are
    // written by TintApparel.
    shader->AddTexture("_Color_Map")
        .AddTexture("_Hair_Shadow")
        .AddTexture("_Skin_Mask")
        .AddTexture("_Print")
        .AddColor("_Skin_Tint", runtime::Color::WHITE)
        .AddColor("_Hair_Tint", runtime::Color::BLACK)
        .AddColor("_Tint", runtime::Color::WHITE)
        .AddFloat("_Freckles_Strength", 0.0f)
        .AddFloat("_Neck_Shrink", 0.0f)
        .AddLocalKeyword("_CUSTOMIZATION");
    return shader;
}

// A skinned part named `name` (and tagged so) under `parent` with two character materials and
// the blendshapes `shapes`.
void AddPart(runtime::World& world, runtime::Transform& parent, const std::string& name,
             std::initializer_list<const char*> shapes,
             const std::shared_ptr<const runtime::Shader>& shader) {
    runtime::SceneObject& part = world.CreateObject(name, &parent);
    part.SetTag(name);
    auto& renderer = part.AddComponent<runtime::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<runtime::Mesh>(name);
    for (const char* shape : shapes)
        mesh->AddBlendShape(shape);
    renderer.SetSharedMesh(mesh);
    // Slot 0 is the skin and slot 1 the nails, so "Body" gets "Body Skin" and "Body Nails". They
    // are separate materials over one shader.
    renderer.SetSharedMaterials({std::make_shared<runtime::Material>(shader, name + " Skin"),
                                 std::make_shared<runtime::Material>(shader, name + " Nails")});
}

// An object template of one skinned renderer with a character material.
std::shared_ptr<const runtime::ObjectTemplate> ItemTemplate(
    const std::string& name, std::shared_ptr<const runtime::Shader> shader) {
    // The builder captures the name and the shader by value, because it can run after this
    // function has returned. Each run makes a new mesh and a new material, so instances share
    // nothing but the shader.
    return std::make_shared<runtime::ObjectTemplate>(
        name, [name, shader](runtime::SceneObject& root) {
            auto& renderer = root.AddComponent<runtime::SkinnedMeshRenderer>();
            renderer.SetSharedMesh(std::make_shared<runtime::Mesh>(name));
            renderer.SetSharedMaterials({std::make_shared<runtime::Material>(shader, name)});
        });
}

}  // namespace

CustomizerScene::CustomizerScene(const std::filesystem::path& dataFolder) {
    // Set before any object exists and before the world steps, so no component can run with a
    // different data folder.
    m_World.Application().SetPersistentDataPath(dataFolder);
    const std::shared_ptr<const runtime::Shader> shader = CharacterShader();
    m_World.Resources().Add("T_Skin", std::make_shared<runtime::Texture>("T_Skin"));

    runtime::SceneObject& character = m_World.CreateObject("Character");
    m_Customizer = &character.AddComponent<customizer::CharacterCustomization>();
    AddPart(m_World, character.GetTransform(), "Body",
            {"Body.mod_neck_fat", "Body.BodyCustomization_Height"}, shader);
    // One shape name carries a prefix before a dot and the other has none, so the scene offers
    // both forms.
    AddPart(m_World, character.GetTransform(), "Head", {"Face.mod_nose_size", "mod_brow"}, shader);
    m_World.CreateObject("Rig", &character.GetTransform()).AddComponent<BodyShaping>();

    auto hair = std::make_shared<customizer::scrObj_Hair>();
    // Entry 0 gets a name and no mesh, the empty choice; entry 1 gets a template and a shadow map.
    // The apparel table below follows the same pattern.
    hair->Hairstyles.resize(2);
    hair->Hairstyles[0].Name = "Bald";
    hair->Hairstyles[1].Name = "Bun";
    hair->Hairstyles[1].Mesh = ItemTemplate("Bun", shader);
    hair->Hairstyles[1].ShadowMap = std::make_shared<runtime::Texture>("Shadow");
    hair->Hairstyles[1].AddCopyPoseScript = true;
    hair->SkinShadowMapProperty.propertyName = "_Hair_Shadow";
    hair->HairTintProperty.propertyName = "_Hair_Tint";
    auto apparel = std::make_shared<customizer::scrObj_Apparel>();
    apparel->Items.resize(2);
    apparel->Items[0].Name = "None";
    apparel->Items[1].Name = "Coat";
    apparel->Items[1].Mesh = ItemTemplate("Coat", shader);
    apparel->Items[1].NeckShrink = 12.0f;
    apparel->Items[1].Materials.resize(2);
    // Only variant 1 is given a definition. One definition against the template's one material
    // makes min(1, 1) = 1 slot to tint.
    apparel->Items[1].Materials[1].MaterialDefinitions.resize(1);
    apparel->SkinMaskProperty.propertyName = "_Skin_Mask";
    // Both hair slots point to the same table object, so a change made through one slot shows in
    // the other.
    m_Customizer->HairTables = {hair, hair};
    m_Customizer->ApparelTables = {apparel};
    // One step of a thirtieth of a second starts the customizer; it must stay after the tables are
    // assigned.
    m_World.Step(1.0f / 30.0f);
}

}  // namespace riposte::fuzz
