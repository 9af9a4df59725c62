/*
 * Resizes the object's rectangle to its preferred size on an axis set to PreferredSize; the
 * setters only store a mode, which takes effect when SetLayout next runs for that axis.
 */
#include "platform/runtime/ui/content_size_fitter.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/layout_element.h"

namespace riposte::runtime {
namespace {

// A cast can give an enum class a value outside its enumerators. Throwing before the setter
// assigns leaves the old mode in place.
ContentSizeFitter::FitMode CheckFit(ContentSizeFitter::FitMode fit) {
    if (fit != ContentSizeFitter::FitMode::Unconstrained &&
        fit != ContentSizeFitter::FitMode::PreferredSize) {
        ThrowOutOfRange("ContentSizeFitter::FitMode", static_cast<long long>(fit));
    }
    return fit;
}

}  // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode fit) { m_HorizontalFit = CheckFit(fit); }

void ContentSizeFitter::SetVerticalFit(FitMode fit) { m_VerticalFit = CheckFit(fit); }

void ContentSizeFitter::SetLayout(RectTransform::Axis axis) {
    const FitMode fit = axis == RectTransform::Axis::Horizontal ? m_HorizontalFit : m_VerticalFit;
    RectTransform* rect = GetSceneObject().GetComponent<RectTransform>();
    if (fit != FitMode::PreferredSize || rect == nullptr) return;
    rect->SetSizeWithCurrentAnchors(axis, GetPreferredSize(GetSceneObject(), axis));
}

}  // namespace riposte::runtime
