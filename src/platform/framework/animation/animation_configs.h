#pragma once

#include <cstdint>

namespace riposte::framework {

// A delay or fade as the animation layers use it: negative (or NaN) seconds count as 0, since
// time never runs backwards.
inline float NonNegativeSeconds(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }

// How an animation mixes with the layers below it: "blend" replaces them by its weight,
// additive adds onto them.
enum class BlendMode : std::int32_t { Blend = 0, Additive = 1 };

// How one gesture plays on a character's gesture layer. Times are seconds on the character's
// clock except the duration, which is clip time. Immutable.
class GestureConfig {
public:
    // Plays at once, for the whole clip, at speed 1, without root motion, with 0.1 s fades.
    GestureConfig() = default;
    GestureConfig(float delayIn, float duration, float speed, bool rootMotion, float transitionIn,
                  float transitionOut)
        : m_DelayIn(delayIn),
          m_Duration(duration),
          m_Speed(speed),
          m_RootMotion(rootMotion),
          m_TransitionIn(transitionIn),
          m_TransitionOut(transitionOut) {}

    // Seconds before the gesture starts.
    float DelayIn() const { return m_DelayIn; }
    // Seconds of clip time the gesture plays; 0 or less plays the clip's whole length.
    float Duration() const { return m_Duration; }
    // Playback rate at the start (the layer can change it while it plays).
    float Speed() const { return m_Speed; }
    // Whether the clip's root motion moves the character while the gesture plays.
    bool RootMotion() const { return m_RootMotion; }
    // Seconds of fade-in, and of fade-out when the gesture is stopped by a later cross-fade.
    float TransitionIn() const { return m_TransitionIn; }
    float TransitionOut() const { return m_TransitionOut; }

private:
    float m_DelayIn = 0.0f;
    float m_Duration = 0.0f;
    float m_Speed = 1.0f;
    bool m_RootMotion = false;
    float m_TransitionIn = 0.1f;
    float m_TransitionOut = 0.1f;
};

// How a state plays on one of a character's animation state layers. Times are seconds on the
// character's clock. Immutable.
class StateConfig {
public:
    // Plays at once at speed 1 and full weight, with 0.1 s fades.
    StateConfig() = default;
    StateConfig(float delayIn, float speed, float weight, float transitionIn, float transitionOut)
        : m_DelayIn(delayIn),
          m_Speed(speed),
          m_Weight(weight),
          m_TransitionIn(transitionIn),
          m_TransitionOut(transitionOut) {}

    // Seconds before the state starts, and its playback rate.
    float DelayIn() const { return m_DelayIn; }
    float Speed() const { return m_Speed; }
    // The layer's weight once faded in, 0 to 1.
    float Weight() const { return m_Weight; }
    // Seconds of fade-in, and of fade-out when the state is replaced.
    float TransitionIn() const { return m_TransitionIn; }
    float TransitionOut() const { return m_TransitionOut; }

private:
    float m_DelayIn = 0.0f;
    float m_Speed = 1.0f;
    float m_Weight = 1.0f;
    float m_TransitionIn = 0.1f;
    float m_TransitionOut = 0.1f;
};

}  // namespace riposte::framework
