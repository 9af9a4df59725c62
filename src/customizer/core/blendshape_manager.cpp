/*
 * Resolves short blendshape names to mesh indices and sets weights through them. parseBlendshapes
 * has to run before setBlendshape, which otherwise finds an empty map and does nothing.
 */
#include "customizer/core/blendshape_manager.h"

#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

void BlendshapeManager::parseBlendshapes() {
    NameToIndex.clear();
    mesh = GetSceneObject().GetComponent<runtime::SkinnedMeshRenderer>();
    if (!mesh || mesh->GetSharedMesh() == nullptr) return;
    const runtime::Mesh& shapes = *mesh->GetSharedMesh();
    for (int i = 0; i < shapes.GetBlendShapeCount(); ++i) {
        const std::string& name = shapes.GetBlendShapeName(i);
        const std::size_t dot = name.rfind('.');
        // emplace leaves an existing entry alone: with "A.x" at 0 and "B.x" at 3, "x" stays 0.
        NameToIndex.emplace(dot == std::string::npos ? name : name.substr(dot + 1), i);
    }
}

void BlendshapeManager::setBlendshape(std::string_view name, float value) {
    const auto found = NameToIndex.find(name);
    if (found == NameToIndex.end() || !mesh || mesh->GetSharedMesh() == nullptr) return;
    // The mesh may have been swapped since parsing, leaving an index past its end.
    if (found->second >= mesh->GetSharedMesh()->GetBlendShapeCount()) return;
    mesh->SetBlendShapeWeight(found->second,
                              value * runtime::SkinnedMeshRenderer::MAX_BLEND_SHAPE_WEIGHT);
}

}  // namespace riposte::customizer
