#include "melee/stance/input/input.h"

namespace riposte::melee {

Input::Input(MeleeStance& meleeStance)
    : m_MeleeStance(meleeStance),
      m_InputCharge(*this, meleeStance),
      m_InputExecute(*this, meleeStance) {}

void Input::InputCharge(MeleeKey key) {
    if (m_InputCharge.Input(key)) m_EventInputCharge.Invoke(key);
}

void Input::InputExecute(MeleeKey key) {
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
    m_InputCharge.Cancel();
    m_InputExecute.Cancel();
}

}  // namespace riposte::melee
