#pragma once

#include "platform/runtime/scene/component.h"
#include "platform/runtime/ui/layout_element.h"
#include "platform/runtime/ui/rect_transform.h"

namespace riposte::runtime {

// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Stacks the active children that have a RectTransform, in sibling order, from the upper-left
// corner inside the padding: left to right (HorizontalLayoutGroup) or top to bottom
// (VerticalLayoutGroup), `spacing` apart, whenever the layout is rebuilt (see LayoutRebuilder).
// Each child is anchored to the upper-left corner. Along the stacking axis a child keeps its
// size, or takes its preferred size with childControl on that axis; across it a child keeps its
// size, or fills the space inside the padding with childControl on that axis.
// As a layout element the group prefers the padding plus its stacked children (the sum of their
// sizes and spacings along the axis, the largest across it).
class HorizontalOrVerticalLayoutGroup : public Component, public ILayoutElement {
public:
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(const RectOffset& padding) { m_Padding = padding; }
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    bool ChildControlWidth() const { return m_ChildControlWidth; }
    void SetChildControlWidth(bool control) { m_ChildControlWidth = control; }
    bool ChildControlHeight() const { return m_ChildControlHeight; }
    void SetChildControlHeight(bool control) { m_ChildControlHeight = control; }

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override;

    // Places the children along one axis now. Called by LayoutRebuilder.
    void SetLayout(RectTransform::Axis axis);

protected:
    explicit HorizontalOrVerticalLayoutGroup(RectTransform::Axis stackAxis)
        : m_StackAxis(stackAxis) {}

private:
    float PreferredSize(RectTransform::Axis axis) const;
    bool ChildControl(RectTransform::Axis axis) const;
    // The size a child takes along `axis` when stacked (before filling the cross axis).
    float ChildSize(const RectTransform& child, RectTransform::Axis axis) const;
    // Padding before and after the children along `axis` (left/right, top/bottom).
    float PaddingBefore(RectTransform::Axis axis) const;
    float PaddingAfter(RectTransform::Axis axis) const;

    RectTransform::Axis m_StackAxis;
    RectOffset m_Padding;
    float m_Spacing = 0.0f;
    bool m_ChildControlWidth = false;
    bool m_ChildControlHeight = false;
};

// Stacks its children left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectTransform::Axis::Horizontal) {}
};

// Stacks its children top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(RectTransform::Axis::Vertical) {}
};

}  // namespace riposte::runtime
