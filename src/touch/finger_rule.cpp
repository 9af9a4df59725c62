/*
 * Turns raw touch slots and the stick state into camera drag and pinch decisions, keeping no state
 * between calls. The touch count and steering flag select finger indices, ActiveSlot maps an index
 * to a slot, and the pinch pair's positions and deltas go through PinchChange and then PinchStep.
 */
#include "touch/finger_rule.h"

#include <glm/geometric.hpp>

#include "platform/framework/characters/character_host.h"
#include "platform/runtime/input/touchscreen.h"
#include "platform/runtime/math/math_constants.h"

namespace riposte::touch {

int FingerRule::GetActiveTouches(const runtime::Touchscreen& touchscreen) {
    int count = 0;
    for (int slot = 0; slot < touchscreen.SlotCount(); ++slot) {
        if (touchscreen.Touch(slot).IsInProgress()) ++count;
    }
    return count;
}

bool FingerRule::IsSteering(const framework::CharacterHost* character) {
    return character != nullptr && !runtime::IsZero(character->GetPlayer().InputDirection());
}

std::optional<int> FingerRule::ActiveSlot(const runtime::Touchscreen& touchscreen, int finger) {
    int seen = 0;
    for (int slot = 0; slot < touchscreen.SlotCount(); ++slot) {
        // Ended slots are skipped without being counted: with slots 1 and 2 in progress, finger 1
        // is slot 2.
        if (!touchscreen.Touch(slot).IsInProgress()) continue;
        if (seen == finger) return slot;
        ++seen;
    }
    return std::nullopt;
}

std::optional<int> FingerRule::DragFinger(int touches, bool steering) {
    if (touches == 1 && !steering) return 0;
    if (touches == 2 && steering) return 1;
    if (touches == 3 && steering) return 2;
    return std::nullopt;
}

std::optional<PinchPair> FingerRule::PinchFingers(int touches, bool steering) {
    // Three touches while steering also give DragFinger an answer, finger 2, so a caller may get
    // both.
    if (touches == 3 && steering) return PinchPair{1, 2};
    if (touches == 2 && !steering) return PinchPair{0, 1};
    return std::nullopt;
}

double FingerRule::PinchChange(glm::vec2 firstPosition, glm::vec2 firstDelta,
                               glm::vec2 secondPosition, glm::vec2 secondDelta,
                               double sensitivity) {
    const float previous = glm::distance(firstPosition - firstDelta, secondPosition - secondDelta);
    const float current = glm::distance(firstPosition, secondPosition);
    // Fingers 14 apart that close to 10 at sensitivity 0.5 give 2.0; PinchStep then returns 0.05,
    // however large the change.
    return static_cast<double>(previous - current) * sensitivity;
}

double FingerRule::PinchStep(double change, double sensitivity) {
    if (change >= PINCH_THRESHOLD) return sensitivity * PINCH_STEP;
    if (change <= -PINCH_THRESHOLD) return sensitivity * -PINCH_STEP;
    return 0.0;
}

}  // namespace riposte::touch
