#pragma once

#include "platform/runtime/scene/component.h"
#include "platform/runtime/ui/rect_transform.h"

namespace riposte::runtime {

// Sizes its object's rectangle to the preferred size of the layout elements on the same object
// (a Text, an Image, a layout group), per axis, whenever the layout is rebuilt (see
// LayoutRebuilder): the width first, then the height at that width, so a text grows as tall as
// it wraps.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, PreferredSize = 1 };

    // Stray modes are an ArgumentOutOfRangeError.
    FitMode GetHorizontalFit() const { return m_HorizontalFit; }
    void SetHorizontalFit(FitMode fit);
    FitMode GetVerticalFit() const { return m_VerticalFit; }
    void SetVerticalFit(FitMode fit);

    // Applies the fit of one axis now. Called by LayoutRebuilder.
    void SetLayout(RectTransform::Axis axis);

private:
    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace riposte::runtime
