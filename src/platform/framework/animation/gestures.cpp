/*
 * Keeps a timing record for each gesture instead of posing anything. CrossFade appends a record
 * with an open end, a stop request fills in its stop and end times, and Update advances clip time
 * and drops finished records. Start, stop and end are readings of the character's clock, while
 * progress and duration are clip time, which the speed scales.
 */
#include "platform/framework/animation/gestures.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/framework/characters/character_host.h"

namespace riposte::framework {

namespace {

// Infinity lets a gesture without a stop go through the same comparisons as a stopped one.
constexpr double NEVER = std::numeric_limits<double>::infinity();

}  // namespace

double Gestures::Now() const { return m_Character.CurrentTime(); }

void Gestures::CrossFade(std::shared_ptr<runtime::AnimationClip> clip,
                         std::shared_ptr<BoneMask> mask, BlendMode mode,
                         const GestureConfig& config, bool stopPrevious) {
    if (clip == nullptr) return;
    const double now = Now();
    // Runs before the new record is added, otherwise the new gesture would be stopped too.
    if (stopPrevious) {
        for (GesturePlay& gesture : m_Entries)
            RequestStop(gesture, now, config.DelayIn(), config.TransitionIn());
    }
    GesturePlay& gesture = m_Entries.emplace_back();
    // Must read the clip's length before the pointer is moved away below.
    gesture.m_Duration = config.Duration() > 0.0f ? config.Duration() : clip->Length();
    gesture.m_Clip = std::move(clip);
    gesture.m_Mask = std::move(mask);
    gesture.m_Mode = mode;
    gesture.m_Config = config;
    gesture.m_Speed = config.Speed();
    gesture.m_StartTime = now + NonNegativeSeconds(config.DelayIn());
    gesture.m_StopTime = NEVER;
    gesture.m_EndTime = NEVER;
    gesture.m_PlayedUntil = gesture.m_StartTime;
}

void Gestures::RequestStop(GesturePlay& gesture, double now, float delay, float transitionOut) {
    // The first stop wins, so a later request can neither shorten nor extend a fade already set.
    if (gesture.m_IsStopping) return;
    gesture.m_IsStopping = true;
    gesture.m_StopDelay = delay;
    gesture.m_StopTransitionOut = transitionOut;
    // At time 10 with delay 0.2 and fade 0.3, playing stops at 10.2 and the record ends at 10.5.
    // Negative inputs count as 0 here, though the fields above keep them as given.
    gesture.m_StopTime = now + NonNegativeSeconds(delay);
    gesture.m_EndTime = gesture.m_StopTime + NonNegativeSeconds(transitionOut);
}

void Gestures::Stop(const runtime::AnimationClip& clip, float delay, float transitionOut) {
    const double now = Now();
    for (GesturePlay& gesture : m_Entries) {
        if (gesture.m_Clip.get() == &clip) RequestStop(gesture, now, delay, transitionOut);
    }
}

void Gestures::StopAll(float delay, float transitionOut) {
    const double now = Now();
    for (GesturePlay& gesture : m_Entries)
        RequestStop(gesture, now, delay, transitionOut);
}

void Gestures::SetSpeed(const runtime::AnimationClip& clip, float speed) {
    for (GesturePlay& gesture : m_Entries) {
        if (gesture.m_Clip.get() == &clip && !gesture.m_IsStopping) gesture.m_Speed = speed;
    }
}

bool Gestures::IsPlaying(const GesturePlay& gesture, double now) {
    return now >= gesture.m_StartTime && now < gesture.m_StopTime &&
           gesture.m_ClipTime < gesture.m_Duration;
}

bool Gestures::IsPlaying(const runtime::AnimationClip& clip) const {
    const double now = Now();
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const GesturePlay& gesture) {
        return gesture.m_Clip.get() == &clip && IsPlaying(gesture, now);
    });
}

bool Gestures::IsPlaying() const {
    const double now = Now();
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const GesturePlay& gesture) { return IsPlaying(gesture, now); });
}

const GesturePlay* Gestures::Find(const runtime::AnimationClip& clip) const {
    // New records go at the back, so the first match from the end is the latest.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
        if (entry->m_Clip.get() == &clip) return &*entry;
    }
    return nullptr;
}

RootMotion Gestures::Update() {
    const double now = Now();
    RootMotion motion;
    for (GesturePlay& gesture : m_Entries) {
        // Clip time passes between the start and the stop, at the current speed.
        const double from = gesture.m_PlayedUntil;
        // Capping at the stop keeps a long frame exact: played until 10.0, stop at 10.2, now 10.3
        // and speed 2 give 0.2 seconds, or 0.4 of clip time.
        const double to = std::min(now, gesture.m_StopTime);
        // Skips gestures still in their delay-in and those already stopped, including one stopped
        // before it ever started.
        if (to <= from) continue;
        // Moves on even at speed 0, so time spent paused is not caught up when the speed rises
        // again.
        gesture.m_PlayedUntil = to;
        const float played = std::min(
            static_cast<float>(to - from) * (gesture.m_Speed > 0.0f ? gesture.m_Speed : 0.0f),
            gesture.m_Duration - gesture.m_ClipTime);
        if (played <= 0.0f) continue;
        gesture.m_ClipTime += played;
        if (gesture.m_Config.RootMotion() && gesture.m_Clip->HasRootMotion()) {
            // Assigned, not added, so the newest moving gesture replaces older ones. Using the
            // played time makes the movement follow speed and end with the clip.
            motion.translation = gesture.m_Clip->RootMotionVelocity() * played;
            motion.turnDegrees = gesture.m_Clip->RootMotionAngularVelocity() * played;
        }
    }
    std::erase_if(m_Entries, [now](const GesturePlay& gesture) {
        // The start check matters for a zero-length clip, whose 0 >= 0 would otherwise remove it
        // during its delay-in. A gesture that reaches its duration goes at once, without a
        // fade-out.
        const bool finished =
            now >= gesture.m_StartTime && gesture.m_ClipTime >= gesture.m_Duration;
        return finished || now >= gesture.m_EndTime;
    });
    return motion;
}

}  // namespace riposte::framework
