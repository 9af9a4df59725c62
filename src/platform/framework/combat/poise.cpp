#include "platform/framework/combat/poise.h"

#include <algorithm>

namespace riposte::framework {

void Poise::Reset(float value) {
    m_Maximum = value > 0.0f ? value : 0.0f;
    m_Current = m_Maximum;
}

bool Poise::Damage(float amount) {
    const float left = m_Current - amount;
    m_Current = left > 0.0f ? std::min(left, m_Maximum) : 0.0f;
    return m_Current <= 0.0f;
}

}  // namespace riposte::framework
