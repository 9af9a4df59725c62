#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/rendering/material.h"
#include "platform/runtime/rendering/material_property_block.h"
#include "platform/runtime/rendering/mesh.h"
#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

class DrawList;

// Base of the components that draw a mesh with one material per slot. While active and enabled
// a renderer is drawn at the end of every frame (after LateUpdate, into the World's DrawList):
// one draw per material slot that has a material and a matching sub-mesh (slot i draws
// sub-mesh i), with the renderer's world matrix, its object's layer and its property block.
//
// Materials: the shared materials are usually assets shared by many renderers. The first time
// GetMaterials (or GetMaterial for a slot) is called, each shared material is replaced by a copy
// owned by this renderer, so that editing it changes only this renderer; later calls return the
// same instances. Assigning shared materials again makes those slots shared once more.
class Renderer : public Component {
public:
    // Materials by slot.
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    // One material per slot; a slot may hold none (it is not drawn).
    const MaterialList& GetSharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(MaterialList materials);
    int GetMaterialCount() const { return static_cast<int>(m_Materials.size()); }
    // An index outside the slots is an ArgumentError for these and GetMaterial.
    const std::shared_ptr<Material>& GetSharedMaterial(int index) const;
    void SetSharedMaterial(int index, std::shared_ptr<Material> material);

    // This renderer's own material instances, made on first access (see the class comment).
    const MaterialList& GetMaterials();
    const std::shared_ptr<Material>& GetMaterial(int index);

    // Overrides applied to every draw of this renderer; the block is copied in and out.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_PropertyBlock = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_PropertyBlock; }

protected:
    Renderer() = default;

    // The mesh to draw this frame, or none (nothing is drawn).
    virtual std::shared_ptr<const Mesh> GetDrawnMesh() const = 0;

private:
    friend class DrawList;

    // Entering and leaving the World's list of drawn renderers.
    void OnEnable() final;
    void OnDisable() final;
    // Records this frame's draws; runs at the end of the frame.
    void RecordDraws(DrawList& list);
    std::size_t CheckSlot(int index, const char* operation) const;
    void Instantiate(std::size_t slot);

    MaterialList m_Materials;
    // True for the slots that hold this renderer's own instance.
    std::vector<bool> m_Instanced;
    MaterialPropertyBlock m_PropertyBlock;
};

}  // namespace riposte::runtime
