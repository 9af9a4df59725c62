/*
 * Measures and places the children of a group, one axis per call. The preferred size is computed
 * from the children without moving them, while SetLayout writes their anchors, sizes and
 * positions. Both go through ForEachLayoutChild and ChildSize, so they agree on which children
 * count and on stacked sizes. A controlled child is asked for its preferred size, and a nested
 * group answers that by measuring its own children in turn.
 */
#include "platform/runtime/ui/layout_group.h"

#include <algorithm>

#include "platform/runtime/scene/scene_object.h"

namespace riposte::runtime {
namespace {

using Axis = RectTransform::Axis;

// Calls `visit` for each active child with a RectTransform, in sibling order.
template <class Visit>
void ForEachLayoutChild(const Transform& parent, Visit visit) {
    const auto& children = parent.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& object = children[i]->GetSceneObject();
        if (!object.ActiveInHierarchy()) continue;
        if (RectTransform* rect = object.GetComponent<RectTransform>()) visit(*rect);
    }
}

}  // namespace

bool HorizontalOrVerticalLayoutGroup::ChildControl(Axis axis) const {
    return axis == Axis::Horizontal ? m_ChildControlWidth : m_ChildControlHeight;
}

float HorizontalOrVerticalLayoutGroup::PaddingBefore(Axis axis) const {
    return axis == Axis::Horizontal ? m_Padding.left : m_Padding.top;
}

float HorizontalOrVerticalLayoutGroup::PaddingAfter(Axis axis) const {
    return axis == Axis::Horizontal ? m_Padding.right : m_Padding.bottom;
}

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, Axis axis) const {
    if (ChildControl(axis)) return GetPreferredSize(child.GetSceneObject(), axis);
    // The axis values 0 and 1 double as the vector index of x and y.
    return child.GetRect().size[static_cast<glm::length_t>(axis)];
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(Axis axis) const {
    float total = 0.0f;
    int count = 0;
    ForEachLayoutChild(GetTransform(), [&](const RectTransform& child) {
        const float size = ChildSize(child, axis);
        total = axis == m_StackAxis ? total + size : std::max(total, size);
        ++count;
    });
    // Spacing lies only between children: sizes 10, 20 and 30 with spacing 5 and padding 2 on both
    // sides give 60 + 10 + 4 = 74.
    if (axis == m_StackAxis && count > 1) total += m_Spacing * static_cast<float>(count - 1);
    return PaddingBefore(axis) + total + PaddingAfter(axis);
}

float HorizontalOrVerticalLayoutGroup::GetPreferredWidth() const {
    return PreferredSize(Axis::Horizontal);
}

float HorizontalOrVerticalLayoutGroup::GetPreferredHeight() const {
    return PreferredSize(Axis::Vertical);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(Axis axis) {
    const RectTransform* own = GetSceneObject().GetComponent<RectTransform>();
    if (own == nullptr) return;
    const auto a = static_cast<glm::length_t>(axis);
    const float inner = own->GetRect().size[a] - PaddingBefore(axis) - PaddingAfter(axis);
    // Children are anchored to the left edge (x = 0) or the top edge (y = 1).
    const float edge = axis == Axis::Horizontal ? 0.0f : 1.0f;
    float offset = PaddingBefore(axis);
    ForEachLayoutChild(GetTransform(), [&](RectTransform& child) {
        const bool stacked = axis == m_StackAxis;
        const float size = stacked || !ChildControl(axis) ? ChildSize(child, axis) : inner;
        glm::vec2 anchorMin = child.AnchorMin();
        glm::vec2 anchorMax = child.AnchorMax();
        // With both anchors on one edge, the child's size along this axis no longer depends on the
        // group's size.
        anchorMin[a] = edge;
        anchorMax[a] = edge;
        child.SetAnchorMin(anchorMin);
        child.SetAnchorMax(anchorMax);
        child.SetSizeWithCurrentAnchors(axis, size);
        const float start = stacked ? offset : PaddingBefore(axis);
        glm::vec2 anchored = child.AnchoredPosition();
        // The anchored position is that of the pivot: start 10, size 100 and a central pivot give
        // 60 horizontally, but -60 vertically, since y points up and the children run down.
        anchored[a] = axis == Axis::Horizontal ? start + child.Pivot().x * size
                                               : -(start + (1.0f - child.Pivot().y) * size);
        child.SetAnchoredPosition(anchored);
        if (stacked) offset += size + m_Spacing;
    });
}

}  // namespace riposte::runtime
