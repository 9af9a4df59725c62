/*
 * Stamps one channel's presses and consumptions with the character's clock, using -1 for no stamp,
 * and does nothing without a character except in Cancel.
 */
#include "melee/stance/input/input_control.h"

#include "melee/stance/input/input.h"
#include "melee/stance/melee_stance.h"
#include "melee/utilities/melee_clock.h"

namespace riposte::melee {

bool InputControl::Input(MeleeKey key) {
    const framework::CharacterHost* character = m_MeleeStance.Character();
    if (character == nullptr) return false;
    m_InputKey.Set(key);
    // The flag belongs to the pending press, so a new press can be reported even if the replaced
    // one was.
    m_Reported = false;
    const float now = MeleeTime(*character);
    // With no previous press the stamp is -1, so the first press reads now + 1.
    m_ElapseBetweenInputs = now - m_InputTime;
    // Must follow the subtraction, which needs the old stamp: presses at 1.0 and 1.25 give 0.25.
    m_InputTime = now;
    return true;
}

bool InputControl::HasInQueue() const {
    const framework::CharacterHost* character = m_MeleeStance.Character();
    if (character == nullptr || !m_InputKey.HasKey()) return false;
    // With a window of 0.5, a press at 2.0 counts up to and including 2.5.
    return MeleeTime(*character) - m_InputTime <= m_Input.BufferWindow();
}

bool InputControl::Consume() {
    const framework::CharacterHost* character = m_MeleeStance.Character();
    if (character == nullptr || !m_InputKey.HasKey()) return false;
    m_ConsumeKey.Set(m_InputKey.Value());
    m_InputKey.Unset();
    m_ConsumeTime = MeleeTime(*character);
    m_ActiveFrame = MeleeFrame(*character);
    return true;
}

void InputControl::Cancel() {
    m_InputKey.Unset();
    m_ConsumeKey.Unset();
    m_InputTime = -1.0f;
    m_ConsumeTime = -1.0f;
}

}  // namespace riposte::melee
