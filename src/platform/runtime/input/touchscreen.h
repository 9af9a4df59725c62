#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include <glm/vec2.hpp>

namespace riposte::runtime {

// Where a touch is in its life during the current frame.
enum class TouchPhase { None = 0, Began = 1, Moved = 2, Stationary = 3, Ended = 4, Canceled = 5 };

// One touch slot as seen during the current frame. Positions are screen pixels (origin lower
// left, y up).
class TouchState {
public:
    // Unique within its touchscreen for each new touch (1, 2, ...); 0 when the slot is free.
    int TouchId() const { return m_TouchId; }
    glm::vec2 Position() const { return m_Position; }
    // Movement since the previous frame: position minus the previous frame's position (minus
    // the start position in the frame the touch begins). Zero when unmoved or free.
    glm::vec2 Delta() const { return m_Delta; }
    // Where the current (or last) touch of the slot came down.
    glm::vec2 StartPosition() const { return m_StartPosition; }
    TouchPhase Phase() const { return m_Phase; }
    // Began, Moved or Stationary: a finger is on the screen.
    bool IsInProgress() const;

private:
    friend class Touchscreen;

    int m_TouchId = 0;
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_Delta{0.0f};
    glm::vec2 m_StartPosition{0.0f};
    TouchPhase m_Phase = TouchPhase::None;
};

// A touchscreen with a fixed array of touch slots; each finger keeps its slot while it is down.
// Scripted begins, moves, ends and cancels are applied by the input update at the start of the
// next frame, which sets each slot's phase for that frame:
// - a touch begun since the last update is Began, with a new touch id; its delta is the
//   movement since it came down (zero unless moved before the update);
// - a touch ended or cancelled since the last update is Ended or Canceled for one frame, with
//   its movement since the previous frame as delta; in the following frame the slot is free again
//   (None, touch id 0, delta zero). A free slot keeps the last position and start position of
//   its touch;
// - otherwise a touch in progress is Moved when its position changed since the previous frame
//   and Stationary when not (so Began is followed by Stationary if the finger stays still).
// A touch begun and ended between two updates is Began in one frame and Ended in the next.
// Primary touch: while no touch is primary, a touch that begins with no other finger down
// becomes primary (the lowest slot when several begin together). It stays primary until it
// ends, reading Ended or Canceled in that frame. A touch that begins while another finger is
// down, or in the frame the primary ends, never becomes primary.
class Touchscreen {
public:
    // Fingers the screen tracks at once.
    static constexpr int SLOT_COUNT = 10;

    // Always SLOT_COUNT: the slots exist whether or not a finger is down.
    int SlotCount() const { return SLOT_COUNT; }
    // Slot `slot` (0 .. SLOT_COUNT - 1) this frame; another index is an ArgumentError.
    const TouchState& Touch(int slot) const;
    // The primary touch's slot, or a free state (phase None) when no touch is primary.
    const TouchState& PrimaryTouch() const;
    // Slots whose touch is in progress this frame.
    int InProgressCount() const;
    // The frame's touches: the slots whose phase is not None (in progress, or ended or
    // cancelled this frame), in slot order. FrameTouch(i) is the i-th of them; an index
    // outside 0 .. FrameTouchCount() - 1 is an ArgumentError.
    int FrameTouchCount() const { return m_FrameTouchCount; }
    const TouchState& FrameTouch(int index) const;

    // Scripting: a finger comes down in a free slot. A slot whose touch is down, or whose end
    // has not been applied by an update yet, is an ArgumentError.
    void BeginTouch(int slot, glm::vec2 position);
    // Scripting: the finger of a slot whose touch is down moves to `position`.
    void MoveTouch(int slot, glm::vec2 position);
    // Scripting: the finger lifts (Ended) or the system takes the touch away (Canceled).
    void EndTouch(int slot);
    void CancelTouch(int slot);

    // Applies what was scripted since the last update. Called by InputSystem each frame.
    void Update();

private:
    // What scripting did to a slot since the last update.
    struct Script {
        bool m_Down = false;
        bool m_BeginPending = false;
        TouchPhase m_EndPending = TouchPhase::None;
        glm::vec2 m_BeginPosition{0.0f};
        glm::vec2 m_Position{0.0f};
    };

    static std::size_t SlotIndex(int slot);
    Script& DownSlot(int slot, const char* operation);
    void Finish(int slot, TouchPhase phase, const char* operation);
    void UpdateSlot(TouchState& touch, Script& script);
    void UpdatePrimary();

    std::array<TouchState, SLOT_COUNT> m_Touches{};
    std::array<Script, SLOT_COUNT> m_Scripts{};
    std::array<std::size_t, SLOT_COUNT> m_FrameTouches{};
    int m_FrameTouchCount = 0;
    std::optional<std::size_t> m_PrimarySlot;
    int m_PrimaryId = 0;
    int m_NextTouchId = 1;
    TouchState m_Free;
};

}  // namespace riposte::runtime
