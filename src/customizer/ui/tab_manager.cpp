/*
 * Pairs tab buttons with pages by child order and shows one page at a time. Start rebuilds both
 * lists from the scene and then selects tab 0 through switchTab, the same path a click takes. The
 * lists must be filled before that call, because switchTab works only from them.
 */
#include "customizer/ui/tab_manager.h"

#include "platform/runtime/ui/button.h"
#include "platform/runtime/ui/layout_rebuilder.h"
#include "platform/runtime/ui/rect_transform.h"

namespace riposte::customizer {

void Tab_Manager::Start() {
    tabs.clear();
    tabMenus.clear();
    for (runtime::Transform* child : GetTransform().Children()) {
        runtime::SceneObject& tab = child->GetSceneObject();
        // A child without a button still takes an index, which keeps the later tabs aligned with
        // their pages.
        const int index = static_cast<int>(tabs.size());
        tabs.emplace_back(tab);
        if (auto* button = tab.GetComponentInChildren<runtime::Button>(true)) {
            button->onClick.Subscribe(this, [this, index] { switchTab(index); });
        }
    }
    if (TabParent) {
        for (runtime::Transform* child : TabParent->GetTransform().Children())
            tabMenus.emplace_back(child->GetSceneObject());
    }
    scrollRect = GetSceneObject().GetComponentInParent<SmoothScroll>();
    switchTab(0);
    // Replaces the target that switchTab has just set by centring tab 0, so the bar opens at its
    // top left.
    if (scrollRect) scrollRect->SetScrollTarget({0.0f, 1.0f});
}

void Tab_Manager::switchTab(int tab) {
    for (std::size_t k = 0; k < tabs.size(); ++k) {
        if (!tabs[k]) continue;
        if (auto* button = tabs[k]->GetComponentInChildren<runtime::Button>(true)) {
            // A number outside the list matches no k, so every tab gets the inactive colours and
            // the paged ones are hidden.
            button->SetColors(static_cast<int>(k) == tab ? TabColorActive : TabColorInactive);
        }
        if (k < tabMenus.size() && tabMenus[k]) tabMenus[k]->SetActive(static_cast<int>(k) == tab);
    }
    if (scrollRect && tab >= 0 && static_cast<std::size_t>(tab) < tabs.size() && tabs[tab]) {
        scrollRect->ScrollToContent(tabs[tab]->GetComponent<runtime::RectTransform>());
    }
    // Runs after the pages are toggled, so the layout is computed for the page now showing.
    if (TabParent) {
        if (auto* rect = TabParent->GetComponent<runtime::RectTransform>()) {
            runtime::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    if (targetScroll) targetScroll->resetScroll();
}

}  // namespace riposte::customizer
