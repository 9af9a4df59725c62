/*
 * Rebuilds a layout by recursive walks over the transform tree, two for each axis. FitContent
 * visits the children before the object's own fitters, while PlaceChildren runs an object's groups
 * before visiting its children. Both stop at an inactive object, leaving its whole subtree as it
 * was.
 */
#include "platform/runtime/ui/layout_rebuilder.h"

#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/content_size_fitter.h"
#include "platform/runtime/ui/layout_group.h"

namespace riposte::runtime {
namespace {

using Axis = RectTransform::Axis;

// Calls `apply` on each active and enabled T on `object`.
template <class T, class Apply>
void ForEachOn(SceneObject& object, Apply apply) {
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* typed = dynamic_cast<T*>(components[i].get());
        if (typed != nullptr && typed->IsActiveAndEnabled()) apply(*typed);
    }
}

void FitContent(Transform& transform, Axis axis) {
    SceneObject& object = transform.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    const auto& children = transform.Children();
    // Children go first because a fitter on this object would otherwise measure sizes that fitters
    // below it may still change.
    for (std::size_t i = 0; i < children.size(); ++i)
        FitContent(*children[i], axis);
    ForEachOn<ContentSizeFitter>(object,
                                 [&](ContentSizeFitter& fitter) { fitter.SetLayout(axis); });
}

void PlaceChildren(Transform& transform, Axis axis) {
    SceneObject& object = transform.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    // These groups may resize the children, whose own groups divide the space they are given, so
    // they must run before the descent.
    ForEachOn<HorizontalOrVerticalLayoutGroup>(
        object, [&](HorizontalOrVerticalLayoutGroup& group) { group.SetLayout(axis); });
    const auto& children = transform.Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        PlaceChildren(*children[i], axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        FitContent(layoutRoot.GetTransform(), axis);
        PlaceChildren(layoutRoot.GetTransform(), axis);
    }
}

}  // namespace riposte::runtime
