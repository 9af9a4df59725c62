/*
 * Sets and drains a character's poise, discarding unusable numbers first so that the points stay
 * finite and never negative.
 */
#include "platform/framework/combat/poise.h"

#include <cmath>

namespace riposte::framework {

void Poise::Reset(float value) {
    m_Maximum = value > 0.0f && std::isfinite(value) ? value : 0.0f;
    m_Current = m_Maximum;
}

bool Poise::Damage(float amount) {
    if (amount > 0.0f && std::isfinite(amount)) {
        const float left = m_Current - amount;
        m_Current = left > 0.0f ? left : 0.0f;
    }
    // Also true when nothing was taken but none was left, as before the first reset.
    return m_Current <= 0.0f;
}

}  // namespace riposte::framework
