#pragma once

#include <glm/vec2.hpp>

#include "platform/framework/input/vector2_input_property.h"
#include "touch/touchrig_input_source.h"

namespace riposte::touch {

// "Touch Position": where the primary touch is, in pixels, while it is pressed (in progress);
// otherwise the value of its action, bound to "<Touchscreen>/position" without processors.
class InputValueVector2TouchPosition final : public TouchrigInputSource {
public:
    static constexpr TouchSourceInfo INFO{"Touch Position", "Touch Position",
                                          "Touchrig/Inventory/Tooltips/Touch Position",
                                          "This is only for inventory ui bag tooltips input."};

    InputValueVector2TouchPosition()
        : TouchrigInputSource(INFO.m_ActionName, Bindings::TouchPosition) {}

    // See the class comment.
    glm::vec2 Read(runtime::World& world) override;

    // A property that wraps a new mouse-position source.
    static framework::Vector2InputProperty Create();
};

}  // namespace riposte::touch
