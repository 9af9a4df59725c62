#pragma once

#include <cstdint>

#include "melee/combat_log/combat_event.h"
#include "melee/stance/input/input_control.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/runtime/events/event.h"

namespace riposte::melee {

class MeleeStance;

// The input buffer of one melee stance: the last key pressed on each of two channels, charge
// and execute, kept until an attack state consumes it or it grows older than BufferWindow.
// Presses come from the stance (InputCharge, InputExecute); only attack states consume. Every
// time is read from the stance's character clock, frames from the runtime's frame counter.
// Created once by its stance and lives as long as it; pinned.
class Input {
public:
    // The default buffer window, in seconds.
    static constexpr float BUFFER_WINDOW = 0.5f;

    // An empty buffer of `meleeStance`, with the default window.
    explicit Input(MeleeStance& meleeStance);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The stance that owns this buffer.
    MeleeStance& GetMeleeStance() const { return m_MeleeStance; }

    // How long a pending press stays usable, in seconds; BUFFER_WINDOW at first.
    float BufferWindow() const { return m_BufferWindow; }
    void SetBufferWindow(float seconds) { m_BufferWindow = seconds; }

    // Whether each channel has a pending press inside the window.
    bool HasChargeInQueue() const { return m_InputCharge.HasInQueue(); }
    bool HasExecuteInQueue() const { return m_InputExecute.HasInQueue(); }
    // The key of each channel's last consumption (kept after Cancel).
    MeleeKey ChargeKey() const { return m_InputCharge.ConsumeKey(); }
    MeleeKey ExecuteKey() const { return m_InputExecute.ConsumeKey(); }
    // The runtime frame of each channel's last consumption; -1 before any.
    std::int64_t ChargeActiveFrame() const { return m_InputCharge.ActiveFrame(); }
    std::int64_t ExecuteActiveFrame() const { return m_InputExecute.ActiveFrame(); }
    // Seconds between the last two execute presses: the one time-between-presses value the
    // combo rules use, for charge items too.
    float TimeBetweenExecutions() const { return m_InputExecute.ElapseBetweenInputs(); }
    // The time of each channel's last press; -1 before any and after Cancel.
    float ChargeInputTime() const { return m_InputCharge.InputTime(); }
    float ExecuteInputTime() const { return m_InputExecute.InputTime(); }

    // A press on the charge (execute) channel, then EventInputCharge (EventInputExecute) with
    // the key. Ignored, without an event, while the stance has no character.
    void InputCharge(MeleeKey key);
    void InputExecute(MeleeKey key);

    // Consumes the pending charge press; when there was one, raises EventUseCharge with
    // ChargeKey. Does not test the window (callers test HasChargeInQueue first).
    bool ConsumeCharge();
    // Consumes the pending execute press; when there was one, `chargeDuration` is the time since
    // the last charge consumption (now + 1 while the charge channel has none) and
    // EventUseExecute is raised with ExecuteKey; otherwise `chargeDuration` is -1.
    bool ConsumeExecute(float& chargeDuration);

    // Empties both channels, charge first.
    void Cancel();
    // While a combat log records: reports each pending press whose window has closed (once).
    void ReportExpired();

    // Raised on every recorded press of the channel, with its key.
    runtime::Event<MeleeKey>& EventInputCharge() { return m_EventInputCharge; }
    runtime::Event<MeleeKey>& EventInputExecute() { return m_EventInputExecute; }
    // Raised on every consumption of the channel, with the consumed key, before the consumer
    // decides what to do with it (so also when no combo matches).
    runtime::Event<MeleeKey>& EventUseCharge() { return m_EventUseCharge; }
    runtime::Event<MeleeKey>& EventUseExecute() { return m_EventUseExecute; }

private:
    // While a combat log records: reports the pending press of `control`, once, as leaving
    // the buffer with `outcome` (or, when its window has closed, as expired).
    void ReportLeft(InputControl& control, PressChannel channel, PressOutcome outcome);

    MeleeStance& m_MeleeStance;
    InputControl m_InputCharge;
    InputControl m_InputExecute;
    float m_BufferWindow = BUFFER_WINDOW;
    runtime::Event<MeleeKey> m_EventInputCharge;
    runtime::Event<MeleeKey> m_EventInputExecute;
    runtime::Event<MeleeKey> m_EventUseCharge;
    runtime::Event<MeleeKey> m_EventUseExecute;
};

}  // namespace riposte::melee
