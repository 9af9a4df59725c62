#include "melee/utilities/phase_marks.h"

#include <algorithm>

#include "platform/runtime/math/to_float.h"

namespace riposte::melee {
namespace {

using runtime::ToFloat;

// A phase's share over its speed, in double so that a tiny speed cannot overflow here; 0 for a
// speed of zero or less (or NaN): such a phase does not advance and takes no time.
double OverSpeed(double share, float speed) { return speed > 0.0f ? share / speed : 0.0; }

// The part of [0, ratio] that t covers, scaled onto [0, dilated]; nothing for an empty ratio.
double DilatePart(double t, float ratio, float dilated) {
    if (!(ratio > 0.0f)) return 0.0;
    return dilated * std::clamp(t, 0.0, static_cast<double>(ratio)) / ratio;
}

}  // namespace

AttackDuration PhaseMarks::GetDuration(float clipLength, const AttackSpeed& speeds) const {
    if (!m_HasPhasesClip) return {clipLength, 0.0f, 0.0f};
    const double length = clipLength;
    return {ToFloat(OverSpeed(length * m_Ratios.Anticipation(), speeds.Anticipation())),
            ToFloat(OverSpeed(length * m_Ratios.Strike(), speeds.Strike())),
            ToFloat(OverSpeed(length * m_Ratios.Recovery(), speeds.Recovery()))};
}

AttackRatio PhaseMarks::GetPhasesDilatedRatios(const AttackSpeed& speeds) const {
    if (!m_HasPhasesClip) return {1.0f, 0.0f, 0.0f};
    const double anticipation = OverSpeed(m_Ratios.Anticipation(), speeds.Anticipation());
    const double strike = OverSpeed(m_Ratios.Strike(), speeds.Strike());
    const double recovery = OverSpeed(m_Ratios.Recovery(), speeds.Recovery());
    const double sum = anticipation + strike + recovery;
    if (!(sum > 0.0)) return {0.0f, 0.0f, 0.0f};
    return {ToFloat(anticipation / sum), ToFloat(strike / sum), ToFloat(recovery / sum)};
}

float PhaseMarks::GetDilated(float t, const AttackSpeed& speeds) const {
    const AttackRatio dilated = GetPhasesDilatedRatios(speeds);
    const double point = t;
    const double strikeStart = m_Ratios.Anticipation();
    const double recoveryStart = strikeStart + m_Ratios.Strike();
    return ToFloat(DilatePart(point, m_Ratios.Anticipation(), dilated.Anticipation()) +
                   DilatePart(point - strikeStart, m_Ratios.Strike(), dilated.Strike()) +
                   DilatePart(point - recoveryStart, m_Ratios.Recovery(), dilated.Recovery()));
}

float GetElapsedRatio(float elapsed, const AttackDuration& durations) {
    const float total = durations.Total();
    return total > 0.0f ? elapsed / total : 1.0f;
}

MeleePhase GetPhase(float elapsed, const AttackDuration& durations, const AttackRatio& dilated,
                    float transitionOut) {
    // A skill that takes no time (no clip, or every phase stopped) reads an elapsed ratio of 1
    // for ever; it anticipates only at its start and is over as soon as any time has passed,
    // rather than holding anticipation until something cancels it.
    if (durations.Total() <= 0.0f) {
        return elapsed <= 0.0f ? MeleePhase::Anticipation : MeleePhase::None;
    }
    const float x = GetElapsedRatio(elapsed, durations);
    if (dilated.Strike() <= 0.0f && dilated.Recovery() <= 0.0f) {
        return x <= 1.0f ? MeleePhase::Anticipation : MeleePhase::None;
    }
    if (x <= dilated.Anticipation()) return MeleePhase::Anticipation;
    if (x <= dilated.Anticipation() + dilated.Strike()) return MeleePhase::Strike;
    const float recoveryEnd =
        std::max(durations.Total() - transitionOut, durations.Anticipation() + durations.Strike());
    return elapsed < recoveryEnd ? MeleePhase::Recovery : MeleePhase::None;
}

}  // namespace riposte::melee
