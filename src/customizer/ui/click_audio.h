#pragma once

#include "platform/runtime/scene/component.h"

namespace riposte::customizer {

// Gives every active button under it, when it starts, a click sound: the UI manager's
// playUIAudio(sound).
class ClickAudio : public runtime::Component {
public:
    // Index into the UI manager's UISounds.
    int sound = 0;

protected:
    void Start() override;
};

}  // namespace riposte::customizer
