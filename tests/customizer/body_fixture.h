#pragma once
// The character model of CharacterFixture with a skeleton, and templates of hair and apparel
// items to fit to it.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "customizer/character_fixture.h"
#include "platform/runtime/animation/lod_group.h"
#include "platform/runtime/resources/object_template.h"

namespace riposte::customizer::test {

// What an item template builds beyond its mesh.
struct ItemShape {
    // Material slots of each mesh (character shader).
    int materials = 1;
    // Meshes sharing the item's skeleton.
    int meshes = 1;
    // A level-of-detail group on the item's root holding its meshes.
    bool lod = false;
};

// CharacterFixture whose body mesh is MainMesh, with the skeleton
//   "Root" → "pelvis" → "spine_01" → "neck_01" → "head"
// under the character: the body's bones are those five, its root bone "Root".
class BodyFixture : public CharacterFixture {
protected:
    static runtime::Bounds BodyBounds() { return {{0.0f, 0.9f, 0.0f}, {0.4f, 0.9f, 0.2f}}; }

    BodyFixture() {
        runtime::Transform* parent = &m_Character.GetTransform();
        std::vector<runtime::Transform*> bones;
        for (const char* name : {"Root", "pelvis", "spine_01", "neck_01", "head"}) {
            parent = &m_World.CreateObject(name, parent).GetTransform();
            bones.push_back(parent);
        }
        m_Body.SetBones(bones);
        m_Body.SetRootBone(bones.front());
        m_Body.SetLocalBounds(BodyBounds());
        m_Customizer.MainMesh = m_Body;
    }

    // The body bone named `name`.
    runtime::Transform& BodyBone(std::string_view name) const {
        for (int i = 0; i < m_Body.GetBoneCount(); ++i) {
            if (m_Body.GetBone(i)->GetSceneObject().GetName() == name) return *m_Body.GetBone(i);
        }
        throw std::invalid_argument("no body bone " + std::string(name));
    }

    // An item template named `name`: its root holds the skinned meshes "Mesh0", "Mesh1", … (shapes
    // "Item.mod_jaw_width" and "BodyCustomization_Height") and its own skeleton
    //   "Root" → "pelvis" → "head" → "ponytail"
    // each mesh's bones being [Root, pelvis, head, ponytail, none] and its root bone "Root".
    std::shared_ptr<runtime::ObjectTemplate> Item(std::string name, ItemShape shape = {}) const {
        auto itemMesh = std::make_shared<runtime::Mesh>(name);
        itemMesh->AddBlendShape("Item.mod_jaw_width");
        itemMesh->AddBlendShape("BodyCustomization_Height");
        return std::make_shared<runtime::ObjectTemplate>(
            std::move(name), [this, shape, itemMesh](runtime::SceneObject& root) {
                runtime::World& world = root.GetWorld();
                std::vector<runtime::Transform*> bones;
                runtime::Transform* parent = &root.GetTransform();
                for (const char* bone : {"Root", "pelvis", "head", "ponytail"}) {
                    parent = &world.CreateObject(bone, parent).GetTransform();
                    bones.push_back(parent);
                }
                bones.push_back(nullptr);
                runtime::LOD level;
                for (int m = 0; m < shape.meshes; ++m) {
                    auto& mesh =
                        world.CreateObject("Mesh" + std::to_string(m), &root.GetTransform())
                            .AddComponent<runtime::SkinnedMeshRenderer>();
                    mesh.SetSharedMesh(itemMesh);
                    mesh.SetBones(bones);
                    mesh.SetRootBone(bones.front());
                    runtime::Renderer::MaterialList materials;
                    for (int k = 0; k < shape.materials; ++k)
                        materials.push_back(Material("Cloth" + std::to_string(k)));
                    mesh.SetSharedMaterials(std::move(materials));
                    level.renderers.emplace_back(mesh);
                }
                if (shape.lod) root.AddComponent<runtime::LODGroup>().SetLODs({level});
            });
    }

    // The live object called `name` directly under the character, or nullptr.
    runtime::SceneObject* Placed(std::string_view name) const {
        runtime::Transform* found = m_Character.GetTransform().Find(name);
        return found != nullptr ? &found->GetSceneObject() : nullptr;
    }
    // How many live objects called `name` are directly under the character.
    int PlacedCount(std::string_view name) const {
        int count = 0;
        for (const runtime::Transform* child : m_Character.GetTransform().Children())
            count += child->GetSceneObject().GetName() == name ? 1 : 0;
        return count;
    }
    // Mesh `index` of a placed item.
    static runtime::SkinnedMeshRenderer& MeshOf(runtime::SceneObject& item, int index = 0) {
        return *item.GetTransform()
                    .Find("Mesh" + std::to_string(index))
                    ->GetSceneObject()
                    .GetComponent<runtime::SkinnedMeshRenderer>();
    }
};

}  // namespace riposte::customizer::test
