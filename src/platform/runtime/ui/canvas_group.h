#pragma once

#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

class SceneObject;

// What the canvas groups above an element allow it: the product of their alphas, and whether
// all of them leave it interactable and let it block pointer rays.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    bool operator==(const CanvasGroupState&) const = default;
};

// Fades and gates a whole subtree of the user interface. Only active and enabled groups count.
// Groups combine from an element up through its ancestors: alphas multiply, interactable and
// blocksRaycasts hold only when every group allows them. A group with ignoreParentGroups ends the
// chain: groups above it do not count. Several groups on one object act as one.
class CanvasGroup : public Component {
public:
    // Clamped to [0, 1]; NaN is an ArgumentError.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    // Selectables below are interactable only while every group allows it.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    // Graphics below receive pointer hits only while every group allows it.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { m_BlocksRaycasts = blocksRaycasts; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_IgnoreParentGroups = ignore; }

    // The combined state of the groups on `object` and above it.
    static CanvasGroupState Combined(const SceneObject& object);
    // The state of `object` when its parent's combined state is `inherited` (walks downwards).
    static CanvasGroupState Inherit(const SceneObject& object, const CanvasGroupState& inherited);

private:
    // The groups on one object only; `ignoresParents` tells whether one of them ends the chain.
    static CanvasGroupState OwnGroups(const SceneObject& object, bool& ignoresParents);

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace riposte::runtime
