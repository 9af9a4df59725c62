/*
 * Start remembers each button it subscribes to, so OnDestroy can take back those subscriptions,
 * whose callbacks capture this component.
 */
#include "customizer/ui/click_audio.h"

#include <vector>

#include "customizer/ui/tailor_ui_manager.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/button.h"

namespace riposte::customizer {

void ClickAudio::Start() {
    std::vector<runtime::Button*> buttons;
    GetSceneObject().GetComponentsInChildren(buttons);
    for (runtime::Button* button : buttons) {
        m_Buttons.emplace_back(button);
        button->onClick.Subscribe(this, [this] {
            // Looked up at each click, so a manager that appears after Start is still used.
            if (auto* manager = Tailor_UI_Manager::instance(GetWorld()))
                manager->playUIAudio(sound);
        });
    }
}

void ClickAudio::OnDestroy() {
    for (const runtime::Ref<runtime::Button>& button : m_Buttons) {
        if (button) button->onClick.Unsubscribe(this);
    }
}

}  // namespace riposte::customizer
