/*
 * Combines the alphas and flags of canvas groups. Combined climbs from an element through its
 * ancestors, while Inherit takes one step down from a parent's known state. Both build on
 * OwnGroups, so applying Inherit from the root down to an element agrees with Combined, up to
 * rounding.
 */
#include "platform/runtime/ui/canvas_group.h"

#include <cmath>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {
namespace {

CanvasGroupState Multiply(const CanvasGroupState& a, const CanvasGroupState& b) {
    return {a.alpha * b.alpha, a.interactable && b.interactable,
            a.blocksRaycasts && b.blocksRaycasts};
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    if (std::isnan(alpha)) throw ArgumentError("CanvasGroup::SetAlpha: the alpha is NaN");
    m_Alpha = Clamp01(alpha);
}

CanvasGroupState CanvasGroup::OwnGroups(const SceneObject& object, bool& ignoresParents) {
    // The default state (alpha 1, both flags true) is neutral under Multiply, so an object without
    // active groups changes nothing.
    CanvasGroupState state;
    ignoresParents = false;
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group == nullptr || !group->IsActiveAndEnabled()) continue;
        state = Multiply(state, {group->m_Alpha, group->m_Interactable, group->m_BlocksRaycasts});
        ignoresParents = ignoresParents || group->m_IgnoreParentGroups;
    }
    return state;
}

CanvasGroupState CanvasGroup::Combined(const SceneObject& object) {
    CanvasGroupState state;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->GetParent()) {
        bool ignoresParents = false;
        state = Multiply(state, OwnGroups(t->GetSceneObject(), ignoresParents));
        // Checked after multiplying, so the group that ends the chain still counts: 0.5 on the
        // element and 0.8 on an ignoring parent give 0.4, whatever lies above.
        if (ignoresParents) break;
    }
    return state;
}

CanvasGroupState CanvasGroup::Inherit(const SceneObject& object,
                                      const CanvasGroupState& inherited) {
    bool ignoresParents = false;
    const CanvasGroupState own = OwnGroups(object, ignoresParents);
    return ignoresParents ? own : Multiply(inherited, own);
}

}  // namespace riposte::runtime
