#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/animation/skinned_mesh_renderer.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::customizer {

// Sets the blendshapes of the skinned mesh on its own scene object by short name: the part of a
// shape's name after its last "." ("Face.mod_nose_size" is "mod_nose_size"). The customizer adds
// one to every skinned mesh of a character (body, hair, apparel) and builds its map once, so a
// set is one look-up instead of a search of the mesh's shape names.
class BlendshapeManager : public runtime::Component {
public:
    // Short name to blendshape index; when two shapes share a short name the first is kept.
    std::map<std::string, int, std::less<>> NameToIndex;

    // Rebuilds NameToIndex from the mesh of the skinned mesh renderer on this scene object;
    // empty when there is no renderer or no mesh.
    void parseBlendshapes();
    // Sets the mapped shape's weight to `value` × 100 (values run from 0 to 1, weights from 0 to
    // 100). Unmapped names, and shapes the renderer's current mesh no longer has, are ignored.
    void setBlendshape(std::string_view name, float value);

private:
    runtime::Ref<runtime::SkinnedMeshRenderer> mesh;
};

}  // namespace riposte::customizer
