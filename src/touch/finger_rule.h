#pragma once

#include <optional>

#include <glm/vec2.hpp>

namespace riposte::framework {
class CharacterHost;
}

namespace riposte::runtime {
class Touchscreen;
}

namespace riposte::touch {

// The two fingers (counted in slot order among the touches in progress, or frame touches by
// index) whose spread is a pinch.
struct PinchPair {
    int m_First = 0;
    int m_Second = 0;
};

// The finger-count rule that the touch sources, the orbit handler and the zoom instruction
// share. One finger with the movement stick idle drags the camera; with the stick in use (it
// holds the first finger) the second finger, or with three fingers the third, drags it; two
// fingers with the stick idle, or three with it in use, pinch to zoom. Fingers are counted in
// slot order among the touches in progress: once the first finger lifts, the one left in slot 1
// is the first finger.
class FingerRule {
public:
    // A pinch moves the zoom when its distance change times the sensitivity reaches this.
    static constexpr double PINCH_THRESHOLD = 0.01;
    // The zoom step per pinch, times the sensitivity.
    static constexpr double PINCH_STEP = 0.1;

    // Slots of the touchscreen whose touch is in progress (began, moved or held still).
    static int GetActiveTouches(const runtime::Touchscreen& touchscreen);
    // Whether the player steers the character: its movement input direction is not the zero
    // vector (squared length not below the zero tolerance). False without a character.
    static bool IsSteering(const framework::CharacterHost* character);

    // The slot of the `finger`-th touch in progress (0 for the first), in slot order; none when
    // fewer touches are in progress.
    static std::optional<int> ActiveSlot(const runtime::Touchscreen& touchscreen, int finger);

    // The finger that drags the camera: the first (0) for one finger with the stick idle, the
    // second (1) for two fingers while steering, the third (2) for three while steering; none
    // otherwise.
    static std::optional<int> DragFinger(int touches, bool steering);
    // The fingers that pinch: 0 and 1 for two fingers with the stick idle, 1 and 2 for three
    // while steering; none otherwise.
    static std::optional<PinchPair> PinchFingers(int touches, bool steering);

    // The pinch's change this frame: the distance between the two fingers' previous positions
    // (position minus delta) minus their current distance, times `sensitivity`, in double
    // precision. Positive when the fingers move together.
    static double PinchChange(glm::vec2 firstPosition, glm::vec2 firstDelta,
                              glm::vec2 secondPosition, glm::vec2 secondDelta, double sensitivity);
    // The zoom step for a change: sensitivity × PINCH_STEP when the change reaches
    // PINCH_THRESHOLD, its negative when it reaches −PINCH_THRESHOLD, else (also for a change
    // that is not a number) 0.
    static double PinchStep(double change, double sensitivity);
};

}  // namespace riposte::touch
