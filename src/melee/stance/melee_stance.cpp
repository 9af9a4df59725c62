#include "melee/stance/melee_stance.h"

namespace riposte::melee {

MeleeStance::MeleeStance() : m_Input(*this) {}

void MeleeStance::OnEnable(framework::CharacterHost& character) {
    if (IsEnabled())
        return;
    CharacterStance::OnEnable(character);
    SetCharacter(&character);
    m_Input.Cancel();
    m_Input.EventUseCharge().Subscribe(this, [this](MeleeKey key) { OnInputCharge(key); });
    m_Input.EventUseExecute().Subscribe(this, [this](MeleeKey key) { OnInputExecute(key); });
}

void MeleeStance::OnDisable(framework::CharacterHost& character) {
    CharacterStance::OnDisable(character);
    Unsubscribe();
}

void MeleeStance::Unsubscribe() {
    m_Input.EventUseCharge().Unsubscribe(this);
    m_Input.EventUseExecute().Unsubscribe(this);
}

}  // namespace riposte::melee
