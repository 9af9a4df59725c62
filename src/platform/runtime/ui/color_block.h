#pragma once

#include "platform/runtime/math/color.h"

namespace riposte::runtime {

// The tints a Selectable fades its target graphic to in each state, multiplied by
// colorMultiplier, over fadeDuration seconds of unscaled time.
struct ColorBlock {
    Color normalColor = Color::WHITE;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
};

}  // namespace riposte::runtime
