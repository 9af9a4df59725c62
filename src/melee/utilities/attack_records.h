#pragma once

namespace riposte::melee {

// Three floats, one per skill phase, built in the order anticipation, strike, recovery and
// read through properties of the same names. Base of the three timing records, which are
// distinct types so that durations, ratios and speeds cannot be mixed up. Immutable.
class AttackPhaseValues {
public:
    float Anticipation() const { return m_Anticipation; }
    float Strike() const { return m_Strike; }
    float Recovery() const { return m_Recovery; }

protected:
    AttackPhaseValues(float anticipation, float strike, float recovery)
        : m_Anticipation(anticipation), m_Strike(strike), m_Recovery(recovery) {}

private:
    float m_Anticipation;
    float m_Strike;
    float m_Recovery;
};

// The phases' lengths of one skill run, in seconds on the character's clock.
class AttackDuration : public AttackPhaseValues {
public:
    AttackDuration(float anticipation, float strike, float recovery)
        : AttackPhaseValues(anticipation, strike, recovery) {}
    // The sum of the three.
    float Total() const { return Anticipation() + Strike() + Recovery(); }
};

// The phases' shares of a normalized timeline, fractions from 0 to 1.
class AttackRatio : public AttackPhaseValues {
public:
    AttackRatio(float anticipation, float strike, float recovery)
        : AttackPhaseValues(anticipation, strike, recovery) {}
};

// The phases' playback-speed multipliers (1 = authored speed).
class AttackSpeed : public AttackPhaseValues {
public:
    AttackSpeed(float anticipation, float strike, float recovery)
        : AttackPhaseValues(anticipation, strike, recovery) {}
};

}  // namespace riposte::melee
