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

// The two slots (or frame touches) whose spread is a pinch.
struct PinchPair {
    int m_First = 0;
    int m_Second = 0;
};

// The finger-count rule that the touch sources, the orbit handler and the zoom instruction
// share. One finger with the movement stick idle drags the camera; with the stick in use (it
// holds the first finger) the second finger, or with three fingers the third, drags it; two
// fingers with the stick idle, or three with it in use, pinch to zoom.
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

    // The finger that drags the camera: slot 0 for one finger with the stick idle, slot 1 for
    // two fingers while steering, slot 2 for three while steering; none otherwise.
    static std::optional<int> DragSlot(int touches, bool steering);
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
