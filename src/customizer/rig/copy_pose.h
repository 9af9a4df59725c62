#pragma once

#include <vector>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::customizer {

// Makes a hair or apparel object follow the body by copying the body's bone poses onto its own
// skeleton every frame, instead of being bound to the body's skeleton. The customizer adds it
// to the object when the item asks for it.
//
// In its Start it takes the customizer above it and that customizer's MainMesh: every skinned
// mesh of the object takes the body's local bounds, its level-of-detail group (if any) is
// refitted, and each active body bone (from the body's root bone down) is paired with the
// object's bone of the same name below its top bone (the ancestor of its first skinned mesh's
// root bone that hangs directly from the object). Without a customizer, body mesh or skeleton
// nothing is paired. In its late update each pair's local pose is copied.
class CopyPose : public runtime::Component {
public:
    // Entry k of SourceBones (a body bone) drives entry k of TargetBones; filled in Start. A
    // pair whose bone is destroyed is skipped.
    std::vector<runtime::Ref<runtime::SceneObject>> SourceBones;
    std::vector<runtime::Ref<runtime::SceneObject>> TargetBones;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // The object's top bone: the ancestor of `bone` whose parent is this object, or nullptr.
    runtime::Transform* TopBone(runtime::Transform* bone) const;
};

}  // namespace riposte::customizer
