#pragma once

#include <vector>

#include "customizer/ui/smooth_scroll.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/color_block.h"

namespace riposte::customizer {

// A tab bar: each child of its object is a tab whose first button shows its page (the child of
// TabParent with the same index). When it starts it finds its tabs, pages and the SmoothScroll
// above it, and shows tab 0.
class Tab_Manager : public runtime::Component {
public:
    // The button colours of the chosen tab and of the others.
    runtime::ColorBlock TabColorActive;
    runtime::ColorBlock TabColorInactive;
    // The object whose children are the tab pages; may be none.
    runtime::Ref<runtime::SceneObject> TabParent;
    // Scrolled to the top whenever a tab is chosen; may be none.
    runtime::Ref<SmoothScroll> targetScroll;

    // Shows page `tab` (pages beyond the tabs' count are left alone) and colours the tabs.
    void switchTab(int tab);

protected:
    void Start() override;

private:
    std::vector<runtime::Ref<runtime::SceneObject>> tabs;
    std::vector<runtime::Ref<runtime::SceneObject>> tabMenus;
    runtime::Ref<SmoothScroll> scrollRect;
};

}  // namespace riposte::customizer
