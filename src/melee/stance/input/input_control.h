#pragma once

#include <cstdint>

#include "melee/stance/input/key.h"
#include "melee/utilities/melee_vocabulary.h"

namespace riposte::melee {

class Input;
class MeleeStance;

// One channel of a stance's input buffer (charge or execute): the pending key (pressed, not
// yet consumed) and the last consumed key, with their times on the owning character's clock
// and the frame of the last consumption. One key per channel: a new press replaces a pending
// one. Owned by its Input; holds references to it and to the stance, which outlive it.
//
// Without a character (the stance never enabled, or its character destroyed) there is no clock:
// presses are ignored, nothing is in queue and nothing is consumed.
class InputControl {
public:
    // An empty channel of `input`, timed by the character of `meleeStance`.
    InputControl(melee::Input& input, MeleeStance& meleeStance)
        : m_MeleeStance(meleeStance), m_Input(input) {}
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    // Records a press of `key` now: it becomes the pending key, ElapseBetweenInputs becomes the
    // time since the previous press (now + 1 for the first press after creation or Cancel).
    // False when the press is ignored (no character).
    bool Input(MeleeKey key);

    // True while a key is pending and it was pressed at most BufferWindow seconds ago (the
    // bound is inclusive). An older pending key stays stored but is not in queue.
    bool HasInQueue() const;

    // Moves the pending key into the consumed key, stamping the time and frame; false (nothing
    // changed) when no key is pending or there is no character. Does not test the window:
    // callers test HasInQueue first.
    bool Consume();

    // The time of the last consumption, or -1 when there is none.
    float ConsumeTime() const { return m_ConsumeTime >= 0.0f ? m_ConsumeTime : -1.0f; }
    // The key of the last consumption (A before any), whether or not it is still set.
    MeleeKey ConsumeKey() const { return m_ConsumeKey.Value(); }
    // The runtime frame of the last consumption; -1 before any. Cancel keeps it.
    std::int64_t ActiveFrame() const { return m_ActiveFrame; }
    // Seconds between the last two presses; -1 before any press. Cancel keeps it.
    float ElapseBetweenInputs() const { return m_ElapseBetweenInputs; }
    // The time of the last press (-1 before any and after Cancel), and the pending key's value.
    float InputTime() const { return m_InputTime; }
    MeleeKey PendingKey() const { return m_InputKey.Value(); }

    // For a combat log: true while a key is pending that was not yet reported as leaving the
    // buffer unconsumed (replaced, cleared or expired); each press is reported once.
    bool IsUnreported() const { return m_InputKey.HasKey() && !m_Reported; }
    void MarkReported() { m_Reported = true; }

    // Back to empty: both keys unset, press and consumption times -1.
    void Cancel();

private:
    MeleeStance& m_MeleeStance;
    melee::Input& m_Input;
    Key m_InputKey;
    Key m_ConsumeKey;
    float m_InputTime = -1.0f;
    float m_ConsumeTime = -1.0f;
    std::int64_t m_ActiveFrame = -1;
    float m_ElapseBetweenInputs = -1.0f;
    bool m_Reported = false;
};

}  // namespace riposte::melee
