#pragma once
// A World with a customizable character model, shared by the customizer tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "customizer/body/i_body_customization.h"
#include "customizer/core/character_customization.h"
#include "customizer/core/character_shader.h"
#include "customizer/core/save_file.h"
#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/mesh.h"
#include "platform/runtime/rendering/mesh_renderer.h"
#include "platform/runtime/rendering/shader.h"
#include "platform/runtime/world/world.h"
#include "support/temporary_folder.h"

namespace riposte::customizer::test {

// Records every body-shaping key handed to it, in order; `onCall`, when set, runs first.
class RecordingBody : public runtime::Component, public IBodyCustomization {
public:
    void setModifyValue(std::string_view modifyType, float value) override {
        if (onCall) onCall();
        calls.emplace_back(std::string(modifyType), value);
    }
    std::vector<std::pair<std::string, float>> calls;
    std::function<void()> onCall;
};

// An eye shader: none of the character properties, no customization keyword.
inline std::shared_ptr<const runtime::Shader> MakeEyeShader() {
    auto shader = std::make_shared<runtime::Shader>("Eye");
    shader->AddColor("_Eye_Color", runtime::Color::BLACK);
    return shader;
}

// A World whose persistent data folder is a fresh temporary folder, holding the model
//   "Character" (root, CharacterCustomization)
//     "Body"  tag "Body", skinned: shapes "Body.mod_neck_fat", "Body.BodyCustomization_Height";
//             materials "Skin" and "Nails" (character shader)
//     "Head"  tag "Head", skinned: shapes "Face.mod_nose_size", "Face.mod_jaw_width",
//             "mod_brow_height"; material "Face" (character shader)
//     "Eyes"  untagged mesh renderer: material "Eye" (eye shader)
// The customizer has not started: Start() runs the first frame.
class CharacterFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 30.0f;

    CharacterFixture() {
        m_World.Application().SetPersistentDataPath(m_Folder.Path());
        m_Body.SetSharedMesh(
            MakeMesh("Body", {"Body.mod_neck_fat", "Body.BodyCustomization_Height"}));
        m_Body.SetSharedMaterials({Material("Skin"), Material("Nails")});
        m_Head.SetSharedMesh(
            MakeMesh("Head", {"Face.mod_nose_size", "Face.mod_jaw_width", "mod_brow_height"}));
        m_Head.SetSharedMaterials({Material("Face")});
        m_Eyes.SetSharedMaterials({std::make_shared<runtime::Material>(MakeEyeShader(), "Eye")});
    }

    // Runs one frame (the first one starts the customizer).
    void Step() { m_World.Step(FRAME); }
    void Start() { Step(); }

    std::string SavePath() const { return m_Folder.Path().string() + std::string(SAVE_FILE_NAME); }
    // The save file's bytes, read directly.
    std::string SaveText() const {
        const runtime::FileReadResult read = runtime::FileSystem().ReadText(SavePath());
        return read.text;
    }
    void WriteSaveText(std::string_view text) {
        ASSERT_TRUE(runtime::FileSystem().WriteText(SavePath(), text));
    }
    // The saved characters as the file holds them now.
    Tailor_SaveData Saved() const {
        Tailor_SaveData saved;
        EXPECT_TRUE(ReadSaveFile(runtime::FileSystem(), SavePath(), saved));
        return saved;
    }

    // The message of the World's latest log entry, or empty.
    std::string LastError() {
        const auto& entries = m_World.GetLog().Entries();
        return entries.empty() ? std::string() : entries.back().message;
    }

    // The weight of the shape named exactly `shape` on `renderer`.
    static float Weight(const runtime::SkinnedMeshRenderer& renderer, std::string_view shape) {
        return renderer.GetBlendShapeWeight(renderer.GetSharedMesh()->GetBlendShapeIndex(shape));
    }
    // A renderer's own material in `slot`.
    static runtime::Material& MaterialOf(runtime::Renderer& renderer, int slot = 0) {
        return *renderer.GetMaterial(slot);
    }

    static Tailor_Property Property(std::string name, int materialIndex = -1,
                                    std::string meshTag = {}) {
        Tailor_Property property;
        property.propertyName = std::move(name);
        property.materialIndex = materialIndex;
        property.meshTag = std::move(meshTag);
        return property;
    }
    static Tailor_Property Blendshape(std::string name, float value) {
        Tailor_Property property = Property(std::move(name));
        property.floatValue = value;
        return property;
    }

    std::shared_ptr<runtime::Material> Material(std::string name) const {
        return std::make_shared<runtime::Material>(m_Shader, std::move(name));
    }

    testing::TemporaryFolder m_Folder;
    runtime::World m_World;
    std::shared_ptr<const runtime::Shader> m_Shader = MakeCharacterShader();
    runtime::SceneObject& m_Character = m_World.CreateObject("Character");
    CharacterCustomization& m_Customizer = m_Character.AddComponent<CharacterCustomization>();
    runtime::SkinnedMeshRenderer& m_Body = AddPart<runtime::SkinnedMeshRenderer>("Body", "Body");
    runtime::SkinnedMeshRenderer& m_Head = AddPart<runtime::SkinnedMeshRenderer>("Head", "Head");
    runtime::MeshRenderer& m_Eyes = AddPart<runtime::MeshRenderer>("Eyes", {});

private:
    static std::shared_ptr<runtime::Mesh> MakeMesh(std::string name,
                                                   std::initializer_list<const char*> shapes) {
        auto mesh = std::make_shared<runtime::Mesh>(std::move(name));
        for (const char* shape : shapes)
            mesh->AddBlendShape(shape);
        return mesh;
    }
    template <class R>
    R& AddPart(std::string name, std::string tag) {
        runtime::SceneObject& part =
            m_World.CreateObject(std::move(name), &m_Character.GetTransform());
        if (!tag.empty()) part.SetTag(std::move(tag));
        return part.AddComponent<R>();
    }
};

}  // namespace riposte::customizer::test
