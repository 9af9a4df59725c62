/*
 * Keeps a renderer's material slots and turns them into draws. Two lists run in step, the
 * materials and a flag per slot telling whether it has already been made private, so every slot
 * needs an entry in both. Enabling enters the renderer in the World's DrawList and disabling takes
 * it out; RecordDraws hands that list one entry per drawable slot.
 */
#include "platform/runtime/rendering/renderer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/rendering/draw_list.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {

void Renderer::SetSharedMaterials(MaterialList materials) {
    m_Materials = std::move(materials);
    m_Instanced.assign(m_Materials.size(), false);
}

std::size_t Renderer::CheckSlot(int index, const char* operation) const {
    if (index < 0 || index >= GetMaterialCount()) {
        throw ArgumentError(std::string("Renderer::") + operation + ": no material slot " +
                            std::to_string(index));
    }
    return static_cast<std::size_t>(index);
}

const std::shared_ptr<Material>& Renderer::GetSharedMaterial(int index) const {
    return m_Materials[CheckSlot(index, "GetSharedMaterial")];
}

void Renderer::SetSharedMaterial(int index, std::shared_ptr<Material> material) {
    const std::size_t slot = CheckSlot(index, "SetSharedMaterial");
    m_Materials[slot] = std::move(material);
    m_Instanced[slot] = false;
}

void Renderer::Instantiate(std::size_t slot) {
    if (m_Instanced[slot]) return;
    // An empty slot is flagged too; SetSharedMaterial clears the flag, so a material assigned
    // later is still copied on its next access.
    m_Instanced[slot] = true;
    // This refers to the slot itself, so the name must be read before the move below replaces the
    // slot's content.
    const std::shared_ptr<Material>& shared = m_Materials[slot];
    if (shared == nullptr) return;
    auto instance = std::make_shared<Material>(*shared);
    instance->SetName(shared->GetName() + " (Instance)");
    m_Materials[slot] = std::move(instance);
}

const Renderer::MaterialList& Renderer::GetMaterials() {
    for (std::size_t slot = 0; slot < m_Materials.size(); ++slot)
        Instantiate(slot);
    return m_Materials;
}

const std::shared_ptr<Material>& Renderer::GetMaterial(int index) {
    const std::size_t slot = CheckSlot(index, "GetMaterial");
    Instantiate(slot);
    return m_Materials[slot];
}

void Renderer::OnEnable() { GetWorld().GetDrawList().AddRenderer(*this); }

void Renderer::OnDisable() { GetWorld().GetDrawList().RemoveRenderer(*this); }

void Renderer::RecordDraws(DrawList& list) {
    const std::shared_ptr<const Mesh> mesh = GetDrawnMesh();
    if (mesh == nullptr) return;
    // The shorter side wins: 3 materials on a mesh of 2 sub-meshes give 2 draws, and the third
    // material is unused.
    const int count = std::min(GetMaterialCount(), mesh->GetSubMeshCount());
    const glm::mat4 matrix = GetTransform().LocalToWorldMatrix();
    const int layer = GetSceneObject().GetLayer();
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<Material>& material = m_Materials[static_cast<std::size_t>(i)];
        if (material == nullptr) continue;
        list.Record(mesh, i, matrix, material, layer, &m_PropertyBlock, this);
    }
}

}  // namespace riposte::runtime
