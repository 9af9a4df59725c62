/*
 * Turns scripted finger actions into per-frame touch states. Scripting calls write only to a
 * slot's Script; Update then moves each Script into its TouchState, lists the slots in use and
 * finally settles the primary touch. A slot applies at most one begin or end per update, which is
 * why a quick tap spans two frames.
 */
#include "platform/runtime/input/touchscreen.h"

#include <string>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

bool TouchState::IsInProgress() const {
    return m_Phase == TouchPhase::Began || m_Phase == TouchPhase::Moved ||
           m_Phase == TouchPhase::Stationary;
}

std::size_t Touchscreen::SlotIndex(int slot) {
    if (slot < 0 || slot >= SLOT_COUNT) {
        throw ArgumentError("Touchscreen: no touch slot " + std::to_string(slot));
    }
    return static_cast<std::size_t>(slot);
}

const TouchState& Touchscreen::Touch(int slot) const { return m_Touches[SlotIndex(slot)]; }

const TouchState& Touchscreen::PrimaryTouch() const {
    // Holds the slot rather than a copy, so the reference shows the touch's current state,
    // including its Ended or Canceled frame.
    return m_PrimarySlot ? m_Touches[*m_PrimarySlot] : m_Free;
}

int Touchscreen::InProgressCount() const {
    int count = 0;
    for (const TouchState& touch : m_Touches)
        count += touch.IsInProgress() ? 1 : 0;
    return count;
}

const TouchState& Touchscreen::FrameTouch(int index) const {
    if (index < 0 || index >= m_FrameTouchCount) {
        throw ArgumentError("Touchscreen::FrameTouch: no frame touch " + std::to_string(index));
    }
    return m_Touches[m_FrameTouches[static_cast<std::size_t>(index)]];
}

void Touchscreen::BeginTouch(int slot, glm::vec2 position) {
    Script& script = m_Scripts[SlotIndex(slot)];
    // A tap finished before the update is no longer down but still has its end queued; beginning
    // again now would overwrite that touch.
    if (script.m_Down || script.m_EndPending != TouchPhase::None) {
        throw ArgumentError("Touchscreen::BeginTouch: slot " + std::to_string(slot) +
                            " is not free");
    }
    script.m_Down = true;
    script.m_BeginPending = true;
    script.m_BeginPosition = position;
    script.m_Position = position;
}

Touchscreen::Script& Touchscreen::DownSlot(int slot, const char* operation) {
    Script& script = m_Scripts[SlotIndex(slot)];
    if (!script.m_Down) {
        throw ArgumentError(std::string("Touchscreen::") + operation + ": slot " +
                            std::to_string(slot) + " has no touch down");
    }
    return script;
}

void Touchscreen::MoveTouch(int slot, glm::vec2 position) {
    // Only the last position before an update survives, so several moves in one frame merge into
    // one delta.
    DownSlot(slot, "MoveTouch").m_Position = position;
}

// Leaves the scripted position alone, so the final frame still reports movement made just before
// the finger lifted. With m_Down cleared, a further move, end or cancel on the slot throws.
void Touchscreen::Finish(int slot, TouchPhase phase, const char* operation) {
    Script& script = DownSlot(slot, operation);
    script.m_Down = false;
    script.m_EndPending = phase;
}

void Touchscreen::EndTouch(int slot) { Finish(slot, TouchPhase::Ended, "EndTouch"); }

void Touchscreen::CancelTouch(int slot) { Finish(slot, TouchPhase::Canceled, "CancelTouch"); }

void Touchscreen::Update() {
    m_FrameTouchCount = 0;
    for (std::size_t slot = 0; slot < m_Touches.size(); ++slot) {
        UpdateSlot(m_Touches[slot], m_Scripts[slot]);
        if (m_Touches[slot].m_Phase != TouchPhase::None) {
            m_FrameTouches[static_cast<std::size_t>(m_FrameTouchCount++)] = slot;
        }
    }
    // Runs after the loop because it compares the new phases of all slots.
    UpdatePrimary();
}

void Touchscreen::UpdateSlot(TouchState& touch, Script& script) {
    const glm::vec2 previous = touch.m_Position;
    if (script.m_BeginPending) {
        // An end scripted before this update stays queued for the next one.
        script.m_BeginPending = false;
        touch.m_TouchId = m_NextTouchId++;
        touch.m_StartPosition = script.m_BeginPosition;
        touch.m_Position = script.m_Position;
        // A touch begun at x = 10 and moved to 15 before this update starts with delta 5, while
        // its start position stays 10.
        touch.m_Delta = script.m_Position - script.m_BeginPosition;
        touch.m_Phase = TouchPhase::Began;
    } else if (script.m_EndPending != TouchPhase::None) {
        // Reached one update after the begin at the earliest, so a tap reads Began, then Ended,
        // then None.
        touch.m_Position = script.m_Position;
        touch.m_Delta = script.m_Position - previous;
        touch.m_Phase = script.m_EndPending;
        script.m_EndPending = TouchPhase::None;
    } else if (touch.IsInProgress()) {
        touch.m_Position = script.m_Position;
        touch.m_Delta = script.m_Position - previous;
        touch.m_Phase =
            touch.m_Delta == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
        // The position is left as it was; only the id, delta and phase mark the slot as free.
        touch.m_TouchId = 0;
        touch.m_Delta = glm::vec2(0.0f);
        touch.m_Phase = TouchPhase::None;
    }
}

void Touchscreen::UpdatePrimary() {
    // Compares ids, not phases: a slot reused right after its Ended frame goes straight to Began,
    // and only the new id shows that the primary touch is gone.
    if (m_PrimarySlot && m_Touches[*m_PrimarySlot].m_TouchId != m_PrimaryId) m_PrimarySlot.reset();
    // The primary still holds its place in its Ended or Canceled frame, so a touch beginning in
    // that frame is passed over.
    if (m_PrimarySlot) return;
    std::optional<std::size_t> began;
    for (std::size_t slot = 0; slot < m_Touches.size(); ++slot) {
        const TouchState& touch = m_Touches[slot];
        // A finger already down before this frame keeps a new touch from becoming primary.
        if (touch.IsInProgress() && touch.m_Phase != TouchPhase::Began) return;
        // Keeps the lowest slot but goes on looping, since a later slot may hold an older finger
        // that rules out any new primary.
        if (touch.m_Phase == TouchPhase::Began && !began) began = slot;
    }
    if (!began) return;
    m_PrimarySlot = began;
    m_PrimaryId = m_Touches[*began].m_TouchId;
}

}  // namespace riposte::runtime
