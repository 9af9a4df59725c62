#pragma once

#include "platform/runtime/ui/rect_transform.h"

namespace riposte::runtime {

// Lays out a user-interface subtree now. Every root canvas rebuilds its whole tree once a frame
// at the start of the frame (see EventSystem); code that changes content and needs the new
// sizes in the same frame rebuilds at once.
class LayoutRebuilder {
public:
    // Rebuilds the subtree of `layoutRoot` (active objects only): the horizontal axis, then the
    // vertical one (heights may depend on widths). On each axis, content size fitters run first,
    // innermost first, so a parent measures children that already fit their content; then
    // layout groups place their children, outermost first, so a child group works inside its
    // final rectangle.
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
};

}  // namespace riposte::runtime
