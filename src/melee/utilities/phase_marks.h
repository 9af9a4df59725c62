#pragma once

#include "melee/utilities/attack_records.h"
#include "melee/utilities/melee_vocabulary.h"

namespace riposte::melee {

// The timing model of a skill, from the phase marks of its melee sequence: the phases clip's
// start P and duration Q on the normalized timeline, when the sequence has one. The sequence
// builds this from its phases track; together with the clip length L and the three phase
// speeds it gives every duration and every dilated timeline point. A small value.
//
// A phase speed of zero or less (or not a number) stops that phase from advancing: it takes no
// time (duration 0) and no share of the speed-adjusted timeline, so nothing divides by it and
// no infinity or NaN reaches the phases. A positive speed so small that the phase would last
// longer than the largest float gives the largest float.
class PhaseMarks {
public:
    // A sequence without a phases clip: ratios (1, 0, 0), the whole clip is anticipation.
    static PhaseMarks WithoutPhasesClip() {
        return PhaseMarks(false, AttackRatio(1.0f, 0.0f, 0.0f));
    }
    // A phases clip starting at `start` and lasting `duration` (fractions of the timeline):
    // ratios (P, Q, 1 - (P + Q)).
    static PhaseMarks FromPhasesClip(float start, float duration) {
        return PhaseMarks(true, AttackRatio(start, duration, 1.0f - (start + duration)));
    }

    bool HasPhasesClip() const { return m_HasPhasesClip; }

    // The authored ratios of the three phases.
    AttackRatio GetPhasesRatios() const { return m_Ratios; }

    // The phases' durations for a clip of `clipLength` seconds (0 without a clip): each phase's
    // share of the clip divided by its speed; (L, 0, 0) without a phases clip.
    AttackDuration GetDuration(float clipLength, const AttackSpeed& speeds) const;

    // The speed-adjusted ratios: each ratio divided by its speed (0 for a speed of zero or
    // less), normalized to sum 1; (0, 0, 0) when nothing is left; (1, 0, 0) without a phases
    // clip. With positive speeds they equal each duration over the total duration.
    AttackRatio GetPhasesDilatedRatios(const AttackSpeed& speeds) const;

    // Maps a point t of the authored timeline (where a track clip starts or ends) onto the
    // speed-adjusted one; piecewise linear, 0 maps to 0 and the end of recovery to 1.
    float GetDilated(float t, const AttackSpeed& speeds) const;

private:
    PhaseMarks(bool hasPhasesClip, AttackRatio ratios)
        : m_HasPhasesClip(hasPhasesClip), m_Ratios(ratios) {}

    bool m_HasPhasesClip;
    AttackRatio m_Ratios;
};

// The elapsed ratio of a running skill: `elapsed` seconds (now minus its start, on the
// character's clock) over the total duration; 1 when the total is not positive.
float GetElapsedRatio(float elapsed, const AttackDuration& durations);

// The phase of a running skill `elapsed` seconds after it began, with its durations, dilated
// ratios and transition-out time. Each boundary belongs to the earlier phase; recovery ends the
// transition-out before the clip ends, but never before the strike has ended. A skill with no
// strike and no recovery share is in anticipation while the elapsed ratio is at most 1.
MeleePhase GetPhase(float elapsed, const AttackDuration& durations, const AttackRatio& dilated,
                    float transitionOut);

}  // namespace riposte::melee
