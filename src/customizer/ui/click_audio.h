#pragma once

#include <vector>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/ui/button.h"

namespace riposte::customizer {

// Gives every active button under it, when it starts, a click sound: the UI manager's
// playUIAudio(sound).
class ClickAudio : public runtime::Component {
public:
    // Index into the UI manager's UISounds.
    int sound = 0;

protected:
    void Start() override;
    // Leaves the buttons' click events, which may outlive this component.
    void OnDestroy() override;

private:
    std::vector<runtime::Ref<runtime::Button>> m_Buttons;
};

}  // namespace riposte::customizer
