#pragma once

namespace riposte::framework {

// A character's poise: how much hitting it takes before an action of its own is interrupted.
// Running actions reset it to their armor; strikes damage it. Owned by the combat part.
class Poise {
public:
    // The value of the last reset, and what is left of it; both 0 at first.
    float Maximum() const { return m_Maximum; }
    float Current() const { return m_Current; }

    // Sets both the maximum and the current poise to `value` (negative, NaN or infinite counts
    // as 0, so no poise is unbreakable).
    void Reset(float value);
    // Takes `amount` from the current poise, which stays within 0 and the maximum; true when
    // the poise is broken, that is when nothing is left. Damage never heals: a negative amount
    // takes nothing; a NaN or infinite amount is ignored (nothing taken).
    bool Damage(float amount);

private:
    float m_Maximum = 0.0f;
    float m_Current = 0.0f;
};

}  // namespace riposte::framework
