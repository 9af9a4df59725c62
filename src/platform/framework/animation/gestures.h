#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/framework/animation/animation_configs.h"
#include "platform/framework/animation/bone_mask.h"
#include "platform/runtime/animation/animation_clip.h"

namespace riposte::framework {

class CharacterHost;

// One gesture on a character's gesture layer: what plays, how, and where it is. Times are
// seconds on the character's clock. Records are kept by the layer until the gesture ends; a
// reference is valid until the layer's next change or update.
class alignas(64) GesturePlay {
public:
    // What plays: the clip (never none), its bone mask (may be none) and blend mode.
    const std::shared_ptr<runtime::AnimationClip>& Clip() const { return m_Clip; }
    const std::shared_ptr<BoneMask>& Mask() const { return m_Mask; }
    BlendMode Mode() const { return m_Mode; }
    // The configuration it was started with.
    const GestureConfig& Config() const { return m_Config; }
    // The playback rate now (the configuration's speed until changed).
    float Speed() const { return m_Speed; }
    // Clip time played so far, and in all: the configured duration, or the clip's length.
    float ClipTime() const { return m_ClipTime; }
    float Duration() const { return m_Duration; }
    // When its delay-in ends and it starts playing.
    double StartTime() const { return m_StartTime; }
    // True once a stop was requested; then the stop's delay and fade-out.
    bool IsStopping() const { return m_IsStopping; }
    float StopDelay() const { return m_StopDelay; }
    float StopTransitionOut() const { return m_StopTransitionOut; }

private:
    friend class Gestures;

    // What every update reads comes first, so that it fills the record's first cache line.
    // Clock reading up to which the clip time has been advanced (the start at first).
    double m_PlayedUntil = 0.0;
    // When the stop takes effect (the fade-out begins) and when the fade-out is over.
    double m_StopTime = 0.0;
    double m_EndTime = 0.0;
    double m_StartTime = 0.0;
    float m_Speed = 1.0f;
    float m_ClipTime = 0.0f;
    float m_Duration = 0.0f;
    GestureConfig m_Config;
    std::shared_ptr<runtime::AnimationClip> m_Clip;
    std::shared_ptr<BoneMask> m_Mask;
    BlendMode m_Mode = BlendMode::Blend;
    bool m_IsStopping = false;
    float m_StopDelay = 0.0f;
    float m_StopTransitionOut = 0.0f;
};

// The movement a gesture's root motion asks for over one update, in the character's own frame.
struct RootMotion {
    glm::vec3 translation{0.0f};
    float turnDegrees = 0.0f;
};

// A character's gesture layer: one-shot animations played over its locomotion (attacks, hit
// reactions). Nothing is posed: the layer keeps a record of each gesture and advances its clip
// time on the character's clock, so tests and root motion can see what plays. Owned by its
// CharacterHost, which updates it once per frame in its Update. Pinned.
//
// A gesture waits its delay-in, then plays at its speed until its clip time reaches its
// duration, or until a stop takes effect (after the stop's delay); a stopped gesture is kept,
// no longer playing, for its fade-out, then removed.
class Gestures {
public:
    // The gestures a character usually plays at once (an attack fading out under the next one
    // or a hit reaction): the record list is made with this much room, so that a character's
    // first reactions allocate nothing in play.
    static constexpr std::size_t USUAL_GESTURES = 4;

    explicit Gestures(const CharacterHost& character) : m_Character(character) {
        m_Entries.reserve(USUAL_GESTURES);
    }
    Gestures(const Gestures&) = delete;
    Gestures& operator=(const Gestures&) = delete;

    // Starts `clip` with `mask`, `mode` and `config`. With stopPrevious every gesture not yet
    // stopping is stopped, fading out over the new one's delay-in and transition-in. Nothing
    // happens without a clip.
    void CrossFade(std::shared_ptr<runtime::AnimationClip> clip, std::shared_ptr<BoneMask> mask,
                   BlendMode mode, const GestureConfig& config, bool stopPrevious);
    // Stops the gestures of `clip` (or every gesture) that are not stopping yet: after `delay`
    // seconds they stop playing and fade out over `transitionOut` seconds.
    void Stop(const runtime::AnimationClip& clip, float delay, float transitionOut);
    void StopAll(float delay, float transitionOut);
    // Sets the playback rate of the gestures of `clip` that are not stopping.
    void SetSpeed(const runtime::AnimationClip& clip, float speed);

    // True while a gesture of `clip` (or any gesture) has started and not stopped playing.
    bool IsPlaying(const runtime::AnimationClip& clip) const;
    bool IsPlaying() const;
    // The latest gesture record of `clip`, or nullptr.
    const GesturePlay* Find(const runtime::AnimationClip& clip) const;
    // Every gesture record, oldest first.
    std::span<const GesturePlay> Entries() const { return m_Entries; }

    // Advances every gesture to the character's current time, removes the ones that ended and
    // returns the root motion of the latest gesture that plays with root motion. Called by the
    // character once per frame.
    RootMotion Update();

private:
    double Now() const;
    static bool IsPlaying(const GesturePlay& gesture, double now);
    static void RequestStop(GesturePlay& gesture, double now, float delay, float transitionOut);

    const CharacterHost& m_Character;
    std::vector<GesturePlay> m_Entries;
};

}  // namespace riposte::framework
