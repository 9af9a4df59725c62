/*
 * Fits a frame to its text once per frame. Start looks up the frame's own rectangle once, and
 * LateUpdate does nothing while either that or the text is missing, so a text set later takes
 * effect at the next late update.
 */
#include "app/display/auto_resize_frame.h"

#include <algorithm>

#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/layout_rebuilder.h"
#include "platform/runtime/world/world.h"

namespace riposte::app {

void AutoResizeFrame::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("maxWidth", maxWidth);
    visitor.Visit("padding", padding);
}

void AutoResizeFrame::Start() {
    rectTransform = GetSceneObject().GetComponent<runtime::RectTransform>();
    if (targetText.Get() == nullptr) GetWorld().GetLog().Error(MISSING_TEXT_ERROR);
}

void AutoResizeFrame::LateUpdate() {
    runtime::Text* text = targetText.Get();
    runtime::RectTransform* frame = rectTransform.Get();
    if (text == nullptr || frame == nullptr) return;
    if (auto* textRect = text->GetSceneObject().GetComponent<runtime::RectTransform>()) {
        // A text object without a rectangle skips only this rebuild; the frame is still resized.
        runtime::LayoutRebuilder::ForceRebuildLayoutImmediate(*textRect);
    }
    // The text's size laid out within maxWidth: its unwrapped width, capped, and the height of
    // the lines it wraps into at that width.
    const float width = std::min(text->GetPreferredWidth(), maxWidth);
    const float height = text->GetPreferredHeight(maxWidth);
    // Padding is added once per axis, not per side: with the defaults a text 900 wide gives 400 +
    // 20 = 420, and one 100 wide gives 120.
    frame->SetSizeWithCurrentAnchors(runtime::RectTransform::Axis::Horizontal, padding.x + width);
    frame->SetSizeWithCurrentAnchors(runtime::RectTransform::Axis::Vertical, height + padding.y);
}

}  // namespace riposte::app
