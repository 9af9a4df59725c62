#pragma once

#include "platform/framework/timeline/timeline_clip.h"

// The marks of a melee sequence that are pure data: the skill and its state read them (phases,
// cancel window, root-motion switches); none does anything while the sequence runs. Each has a
// parameterless constructor giving its track's default clip and one with a time (duration 0);
// the range clips also take a time and a duration. Registered by class name for
// framework::TimelineClip (RegisterMeleeTypes).
namespace riposte::melee {

// Base of the clips a skill reads as data: a run has nothing to do while it is inside one.
class ClipMeleeMark : public framework::TimelineClip {
protected:
    using TimelineClip::TimelineClip;

    bool UpdatesWhileRunning() const override { return false; }
};

// The phases: time = end of anticipation, duration = length of the strike, the rest of the
// timeline is recovery. Never shorter than MIN_DURATION. Default (0.3, 0.3).
class ClipMeleePhases final : public ClipMeleeMark {
public:
    // The shortest strike a phases clip can mark.
    static constexpr float MIN_DURATION = 0.01f;

    ClipMeleePhases() : ClipMeleePhases(0.3f, 0.3f) {}
    explicit ClipMeleePhases(float time) : ClipMeleePhases(time, 0.0f) {}
    ClipMeleePhases(float time, float duration) : ClipMeleeMark(time, duration) {}

    float MinDuration() const override { return MIN_DURATION; }
};

// The span in which the skill cannot be cancelled, both ends included. Default time 0.20000002
// (the float just above 0.2) and duration 0.5, so it ends at 0.70000005.
class ClipMeleeCancel final : public ClipMeleeMark {
public:
    ClipMeleeCancel() : ClipMeleeCancel(0.20000002f, 0.5f) {}
    explicit ClipMeleeCancel(float time) : ClipMeleeCancel(time, 0.0f) {}
    ClipMeleeCancel(float time, float duration) : ClipMeleeMark(time, duration) {}
};

// The point from which the animation's root motion moves the character. Default 0.3.
class ClipMeleeRootMotionPosition final : public ClipMeleeMark {
public:
    ClipMeleeRootMotionPosition() : ClipMeleeRootMotionPosition(0.3f) {}
    explicit ClipMeleeRootMotionPosition(float time) : ClipMeleeMark(time, 0.0f) {}
};

// The point from which the animation's root motion turns the character. Default 0.3.
class ClipMeleeRootMotionRotation final : public ClipMeleeMark {
public:
    ClipMeleeRootMotionRotation() : ClipMeleeRootMotionRotation(0.3f) {}
    explicit ClipMeleeRootMotionRotation(float time) : ClipMeleeMark(time, 0.0f) {}
};

}  // namespace riposte::melee
