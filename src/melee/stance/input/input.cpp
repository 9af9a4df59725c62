/*
 * Keeps the latest press of two channels and announces presses and consumptions through events. A
 * press first reports the pending one it replaces, then overwrites it, then raises the input
 * event; a consumption takes the key out before it raises the use event. ReportLeft must run
 * before a pending key is overwritten or cleared, because it reads the press still stored in the
 * channel.
 */
#include "melee/stance/input/input.h"

#include "melee/combat_log/combat_hub.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/melee_stance.h"

namespace riposte::melee {

// Both channels only bind these references here, which matters because the stance is itself still
// under construction.
Input::Input(MeleeStance& meleeStance)
    : m_MeleeStance(meleeStance),
      m_InputCharge(*this, meleeStance),
      m_InputExecute(*this, meleeStance) {}

void Input::InputCharge(MeleeKey key) {
    ReportLeft(m_InputCharge, PressChannel::Charge, PressOutcome::Replaced);
    if (m_InputCharge.Input(key)) m_EventInputCharge.Invoke(key);
}

void Input::InputExecute(MeleeKey key) {
    ReportLeft(m_InputExecute, PressChannel::Execute, PressOutcome::Replaced);
    if (m_InputExecute.Input(key)) m_EventInputExecute.Invoke(key);
}

bool Input::ConsumeCharge() {
    if (!m_InputCharge.Consume()) return false;
    m_EventUseCharge.Invoke(ChargeKey());
    return true;
}

bool Input::ConsumeExecute(float& chargeDuration) {
    if (!m_InputExecute.Consume()) {
        chargeDuration = -1.0f;
        return false;
    }
    // The execute stamp is now; with no charge consumption the charge stamp reads -1.
    chargeDuration = m_InputExecute.ConsumeTime() - m_InputCharge.ConsumeTime();
    m_EventUseExecute.Invoke(ExecuteKey());
    return true;
}

void Input::Cancel() {
    ReportLeft(m_InputCharge, PressChannel::Charge, PressOutcome::Cleared);
    ReportLeft(m_InputExecute, PressChannel::Execute, PressOutcome::Cleared);
    m_InputCharge.Cancel();
    m_InputExecute.Cancel();
}

// HasInQueue is also false for an empty channel; IsUnreported filters that case out in ReportLeft.
void Input::ReportExpired() {
    if (!m_InputCharge.HasInQueue())
        ReportLeft(m_InputCharge, PressChannel::Charge, PressOutcome::WindowClosed);
    if (!m_InputExecute.HasInQueue())
        ReportLeft(m_InputExecute, PressChannel::Execute, PressOutcome::WindowClosed);
}

void Input::ReportLeft(InputControl& control, PressChannel channel, PressOutcome outcome) {
    CombatHub* hub = m_MeleeStance.Recording();
    if (hub == nullptr || !control.IsUnreported()) return;
    // An expired key stays stored, so without this mark it would be reported again on every
    // update.
    control.MarkReported();
    hub->PressLeft(*m_MeleeStance.Character(), control, channel, outcome,
                   m_MeleeStance.CurrentPhase(), m_MeleeStance.GetAttacks().ReadsInput());
}

}  // namespace riposte::melee
